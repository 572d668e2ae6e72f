// The advice messages and the rules that choose one.
#include "records/advice_dialog.h"

#include <array>
#include <cmath>
#include <string>

#include "data/text.h"

namespace pelko {

namespace {

// The group used when no rule in ChooseAdviceBase fires. Its messages are 26 to 30, the last five
// of the array, and the rabbit says them.
constexpr int kNoChange = 25;

// Index 0 stays empty and is never shown, because an advice number is at least base + 1. Each base
// b owns messages b+1 to b+5, and only message 5 has the lucky number built into its text.
std::array<std::u16string, 31> AdviceMessages(int luckyNumber) {
  return {
      u"",
      u"すご～い♪　速くなったね。その調子でがんばろうよ。ひまさえあれば練習しようよ。どうせすること"
      u"ないんだし。",
      u"前より速くなってる。どうしたの？　一度はあきらめてかけてたのに。人って、生まれ変われるもの"
      u"なのね。",
      u"お母さんが言ってた。キーボードには不思議な力があるの。今回速く打てたごほうびに、勇気がもら"
      u"えるわ。",
      u"あんたのこと、「スピードスター」って呼ばせてもらうわ。だれにもあんたを止められない。私以外"
      u"はね。",
      u"速い速い。進歩してる。これできっと、何もかもうまくいくと思うわδ_"
      u"δ　ラッキーナンバーは、マイナス" +
          ToU16(luckyNumber) + u"。",
      u"正確さアップ！ "
      u"そう。タッチタイプの習得には、スピードよりもまずは正確さ。うさぎ野郎なんかに負けないで。",
      u"うんうん。間違えないで打てるようになってきてるわ。こんどタイピングの国の女王様に紹介してあ"
      u"げる。",
      u"エラー率が前回より下がってる。これってすごくいいことよ。間違いだらけの人生なんて、もうこり"
      u"ごりでしょ。",
      u"すばらしいわ。前より正確に打てたみたい。一万円くれたら、タイピングが上達する巻物をあげる "
      u"(\\v\\)",
      u"間違いがマジ減ってきたんですけど。てゆーか、タイピングうざくない？でもミカ先輩がやったほう"
      u"がいいって。",
      u"どうした？　スピードが落ちてきてるよ。そんなんじゃ、ポリムといっしょに落とし穴に落としちゃ"
      u"うよ。",
      u"うん。さっきより遅くなっちゃったけど、まず大切なのは正確さだから、そんなに気にすることない"
      u"ぴょん。",
      u"スピードダウンしちゃったね。ちょっと疲れてきたのかも。あるいは、体と技と心が一体になってな"
      u"いのかも。",
      u"速度低下xx "
      u"信じられないかもしれないけど、これが現実だ。目の前ににんじんを置いて、ひたすら練習だ。",
      u"前回より遅いよ！　トロトロダサダサ。ごめんね、うそだぴょん。今回だけちょっと調子が悪かった"
      u"んだよね？",
      u"間違えが増えた！　びっくりがっかりだよ。スピードはともかく、間違い増やすのは絶対ダメ××　分"
      u"かった？",
      u"エラー増加。急ぎたい気持ちも分かるけど、まずは正確に打とうよ。昔から言うでしょ。急がばピョ"
      u"ンピョンっ！",
      u"ミスタッチ続出。集中して。画面の表示をよ～く見て、正しい指を、正しい位置に動かそう。慎重に"
      u"ね。。",
      u"あせるな危険！　間違いが多くなっちゃったよ。一息ついて落ち着いて。左見て右見て画面見て再開"
      u"！",
      u"あっ。エラー率が増えたから幸せがまたひとつ逃げていった。でも安心して。次がんばれば戻ってく"
      u"るからvv",
      u"  νζξξι じぶんの"
      u"\r\n"
      u"  ζσ  σζι 絵かいて"
      u"\r\n"
      u"  ξ  θ `ξζ　　 みたよ。"
      u"\r\n"
      u"ξζ     ζ ξ　　　どう？",
      u"最高記録、おめでとう！　私も、勇気をもらったわ。結果なんて気にしない。思い切って告白してみ"
      u"る。",
      u"記録でたの？　ふぅん。",
      u"るん♪　今日いちばんの成績ね。これからも、この調子でがんばって。信じてる。あなたにはその力が"
      u"あるの。",
      u"ハイスコアが出た～！\r\nハイスコアが出たら、ときどき「ポリム賞」がもらえるの。これからもが"
      u"んばって！",
      u"とくにメッセージはない。",
      u"昔、おれの仲間がカメに負けた。",
      u"はい、つぎ。",
      u"いま忙しい。",
      u"つまんな～い。さっきとあんまり変わんないよ。",
  };
}

}  // namespace

// The girl flag is written on every call, so the caller's value is never kept. The five tests are
// independent of each other: a run that is both faster and less accurate ends at base 15 with the
// rabbit.
int ChooseAdviceBase(const SharedValues& v, bool& girl) {
  // Every threshold is rounded to single precision before the strict comparison, so a change
  // of exactly 0.2 or 0.03 counts as none.
  const auto threshold = [](float value, double delta) {
    // The float previous value is widened to double, the delta is added, and the sum is narrowed
    // back to float before it is compared with the current float.
    return static_cast<float>(static_cast<double>(value) + delta);
  };
  const bool faster = v.currentSpeed > threshold(v.previousSpeed, 0.2);
  const bool slower = v.currentSpeed < threshold(v.previousSpeed, -0.2);
  // A lower error rate means a more accurate run, so the signs here are the opposite of the speed
  // tests.
  const bool moreAccurate = v.currentErrorRate < threshold(v.previousErrorRate, -0.03);
  const bool lessAccurate = v.currentErrorRate > threshold(v.previousErrorRate, 0.03);

  // If no rule matches, base 25 stands and the rabbit says it.
  int base = kNoChange;
  girl = false;
  // Later rules override earlier ones: a new best counts most, then accuracy, then speed.
  if (faster) {
    base = 0;
    girl = true;
  }
  if (slower) {
    base = 10;
    girl = false;
  }
  if (moreAccurate) {
    base = 5;
    girl = true;
  }
  if (lessAccurate) {
    base = 15;
    girl = false;
  }
  // A new best is tested last, so it overrides every comparison above it.
  if (v.newBestFlag) {
    base = 20;
    girl = true;
  }
  return base;
}

AdviceDialogModel LoadAdviceDialog(const SharedValues& values, AdviceDraws draws) {
  // A draw in [0, 1) gives 8 × r in [0, 8). Truncation and + 1 then give 1 to 8; for example, 0.99
  // gives 7.92, which becomes 7 and then 8.
  const int luckyNumber = static_cast<int>(8 * draws.lucky) + 1;
  const std::array<std::u16string, 31> messages = AdviceMessages(luckyNumber);

  AdviceDialogModel dialog;
  bool girl = false;
  const int base = ChooseAdviceBase(values, girl);
  // Halves go to the even neighbour, so the first and last message of a group come up half as
  // often as the three between them.
  const float r = draws.message;
  // The value r × 4 + 1 lies in [1, 5), so the number falls between base + 1 and base + 5. For
  // example, base 5 with r = 0.6 gives 5 + 3.4 = 8.4, which rounds to message 8. The highest
  // possible index is 30, which stays within the 31 entries.
  dialog.adviceNumber =
      static_cast<int>(std::nearbyint(static_cast<float>(base) + r * 4.0f + 1.0f));
  dialog.pictureSlot = girl ? kGirlPicture : kRabbitPicture;
  dialog.message = messages[dialog.adviceNumber];
  // Message 21 is the first of the new-best group (base 20), and only that one gets the caption.
  if (dialog.adviceNumber == 21) {
    dialog.caption = u"ポリム賞！";
  }
  return dialog;
}

// Only the text is replaced; the picture and caption stay as loading set them.
void AdviceMouseMove(AdviceDialogModel& dialog) {
  dialog.message =
      u"☆アドバイス☆\r\nこのウィンドウは Enterキーで消せるよ。\r\nネズミになんて触らないで。";
}

}  // namespace pelko
