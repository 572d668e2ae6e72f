#include "records/settings_file.h"

#include "engine/trainer.h"
#include "records/cp932.h"

namespace pelko {

namespace {

void Line(std::string& out, const std::string& item) {
  out += item;
  out += "\r\n";
}

std::string Boolean(bool value) {
  return value ? "#TRUE#" : "#FALSE#";
}

}  // namespace

std::string SettingsFileText(const Trainer& t) {
  const TrainerState& s = t.state;
  std::string out;
  Line(out, std::to_string(s.modeIndex));
  Line(out, Boolean(s.windowEnlarged));
  Line(out, Boolean(s.keyDisplayEnlarged));
  Line(out, Boolean(s.kanaInput));
  for (bool on : s.spellingSwitches) {
    Line(out, Boolean(on));
  }
  Line(out, "\"" + ToCp932(s.registeredName) + "\"");
  for (int method = 0; method < 2; ++method) {
    for (int mode = 0; mode < 6; ++mode) {
      Line(out, std::to_string(t.shared.BestScores[mode][method]));
    }
  }
  return out;
}

void SaveSettings(Trainer& t) {
  t.window.Timer1.enabled = false;
  if (t.platform.WriteSettingsFile(SettingsFileText(t))) {
    return;
  }
  t.platform.ShowMessageBox({.text = u"設定・記録をバックアップできませんでした。",
                             .title = u"書込エラー",
                             .icon = MessageIcon::Critical});
  t.EndProgram();
}

}  // namespace pelko
