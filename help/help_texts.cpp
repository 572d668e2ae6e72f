/*
 * Supplies the help texts opened from the menu. HelpBoxFor maps a menu item to a title and a body,
 * and ShowHelpBox shows that pair in a message box through the trainer's platform. Each body is
 * built by Lines, which joins its paragraphs with CR LF so the message box puts each one on its
 * own line. An item without a help text gets no box, so ShowHelpBox then shows nothing.
 */
#include "help/help_texts.h"

#include <initializer_list>

#include "engine/trainer.h"

namespace pelko {

namespace {

// Paragraphs joined by CR LF; an empty string is an empty line between them.
std::u16string Lines(std::initializer_list<std::u16string_view> lines, bool endsWithBreak) {
  // Built by appending, so an empty list gives an empty string, or just CR LF when endsWithBreak
  // is set.
  std::u16string text;
  bool first = true;
  for (std::u16string_view line : lines) {
    // The separator goes before every paragraph except the first, so {"a", "", "b"} gives
    // "a\r\n\r\nb", with no break at either end.
    if (!first) {
      text += u"\r\n";
    }
    text += line;
    first = false;
  }
  // Adds one CR LF after the last paragraph, so {"a"} gives "a\r\n"; of the texts here, only the
  // usage text passes true.
  if (endsWithBreak) {
    text += u"\r\n";
  }
  return text;
}

}  // namespace

// Returns a text only for the five help items in the switch; every other item gets nullopt, so
// callers must check the result before showing anything.
std::optional<HelpBox> HelpBoxFor(MenuId item) {
  switch (item) {
    // Each empty string in these lists becomes a blank line between paragraphs, because it sits
    // between two separators.
    case MenuId::smHelp:
      return HelpBox{
          u"Pelkoの使い方",
          Lines(
              {
                  u"Pelkoは、ローマ字入力とかな入力の両方に対応した、タッチタイプ練習／試験用ソ"
                  u"フトです。",
                  u"",
                  u"メニューの「制御→入力方法の変更」で、ローマ字入力とかな入力を切り替えること"
                  u"ができます。ローマ字入力の場合「制御→ローマ字入力方法の変更」で、sha か "
                  u"sya かなどの、変換方法の切替もある程度できます。",
                  u"",
                  u"Pelkoでは、タイピング能力を得点化しています（具体的な採点方法は「ヘルプ・情"
                  u"報→スコアの出しかた」に）。そして教師は、あなたの氏名と最高得点を画面上で確"
                  u"認できるようになっています。",
                  u"",
                  u"メニューの「表示・氏名登録→氏名登録」を選ぶと、氏名を入力する窓がでてきます"
                  u"。ここに氏名を入れて、Enterしてください。すると、このアプリケーションのタイ"
                  u"トルバーに、あなたの氏名と最高記録が表示されます。",
                  u"",
                  u"ただし、タイトルバーの最高記録は、テスト用モード（ローマ字では「日本語文と"
                  u"英文」、かなでは「文」）で、しかも最後までやりきらないと出てきません。そし"
                  u"て、Pelkoをいったん閉じると、タイトルバーの最高記録は消えてしまいます。",
                  u"",
                  u"でも、氏名、各種設定、「ヘルプ・情報→過去の記録」から確認できるモード別最高"
                  u"記録は保存され、次の起動時に継続されます。",
              },
              true)};
    case MenuId::smScore:
      return HelpBox{
          u"スコアの出しかた",
          Lines(
              {
                  u"得点は、正確さとスピードを反映します。1秒あたりのキータッチ数を10倍したものが点"
                  u"数（つまり、1秒に1つのキーが押せれば10点）ですが、1度のミスタッチにつき、2秒足"
                  u"して秒速計算します。",
                  u"",
                  u"また、かな入力の場合は、ローマ字入力より少ないキータッチでかな文字を出せるので"
                  u"、実質的な処理効率を考慮し、上の計算方法で産出された得点が、さらに1."
                  u"6倍にされたものが得点になります。",
                  u"",
                  u"タイトルバーへの最高記録表示機能については「ヘルプ・情報→Pelkoの使い方」に。",
              },
              false)};
    case MenuId::smProduct:
      return HelpBox{
          u"Pelkoの製品情報",
          Lines(
              {
                  u"Pelkoは、ローマ字入力とかな入力の両方に対応した、タッチタイプ習得用ソフトで"
                  u"す。",
                  u"",
                  u"タッチタイプ、つまりキーボードを見ずにタイピングするためには、キーボードの"
                  u"画面表示が必要です。このソフトは、キーの縦位置と、微妙な横方向のずれは画面"
                  u"に再現しますが、キーの横位置は知らせず、担当する指の名前だけを表示します。"
                  u"キーボード全体が表示されるソフトと違って、自己流の指遣いを防止します。",
                  u"",
                  u"カスタマイズは意図的に不自由です。例えば「しゃ」を sha から sya "
                  u"に変えることはできますが、「じゃ」を ja から zya "
                  u"に変えることはできません。打つキーが増えるからです。",
                  u"",
                  u"教育場面での使用のため、氏名と最高得点を表示させることができます。",
                  u"",
                  u"Pelkoを移動／アンインストールする際は、pelkoフォルダごと移動／削除してくだ"
                  u"さい。",
                  u"",
                  u"著作権 (C) 2026 Pelko開発チーム",
                  u"",
                  u"Pelko　タッチタイプ練習ソフト",
                  u"作者：Pelko開発チーム　バージョン 0.1",
              },
              false)};
    case MenuId::smPorim:
      return HelpBox{u"ポリムとうさぎの秘密",
                     Lines(
                         {
                             u"テスト用モードの最高記録を、ポリムとうさぎがお知らせします。",
                             u"",
                             u"ポリム1人が10点、うさぎが5点を意味します。",
                             u"だから、35点以上40点未満の場合、ポリム3人とうさぎ1羽が現れます。",
                             u"",
                             u"5点未満だと何にも出ません。がんばりなさい。",
                             u"また50点以上は何点とってもポリム5人のままです。がんばりました。",
                             u"",
                             u"あと、テスト用のモードじゃないとポリムとうさぎは現れません。",
                         },
                         false)};
    case MenuId::smFqa:
      return HelpBox{
          u"それほどない質問と答え",
          Lines(
              {
                  u"Q: "
                  u"キーの横位置が分からないと、憶えづらいです。漢字で指の名前を出されても、イ"
                  u"メージがわきません。",
                  u"A: "
                  u"あなたは視覚イメージに頼ったタイピングをしています。運動イメージにしないと"
                  u"、タッチタイプはできません。どこにキーがあるかより、どの指がどの方向に向か"
                  u"ってキーを打つかの方が大事です。",
                  u"",
                  u"Q: ローマ字入力方法のカスタマイズが不自由です。「し」や「じゃ」は、si, ja "
                  u"ではなく、shi, zya と打ちたいです。",
                  u"A: 打つキーが増えるような打ち方は悪癖です。これを機会に直しましょう。",
                  u"",
                  u"Q: このソフトで、ほんとうにタッチタイプができるようになりますか。",
                  u"A: "
                  u"続けなければ無理です。ほかのどんな楽しそうなソフトでも無理です。短い時間で"
                  u"も、毎日、速さより正確さを心がけて練習すれば、できるようになります。",
                  u"",
                  u"Q: "
                  u"教育用に使いたいのですが、問題の表現や不適切だったり、漢字が難しかったりし"
                  u"ます。",
                  u"A: "
                  u"人生は、自分の可能性を信じすぎて失敗したり、「安請け合い」ぐらい読めなきゃ"
                  u"いけなかったり、「こんな関係、もううんざり」と思ったりするものです。",
              },
              false)};
    // Any other menu item, including ones that have no help, gets no box.
    default:
      return std::nullopt;
  }
}

// Only the text and title are set, so the icon and buttons are left to the message box's defaults.
void ShowHelpBox(Trainer& t, MenuId item) {
  const std::optional<HelpBox> box = HelpBoxFor(item);
  // An item with no help text shows nothing and reports nothing.
  if (!box) {
    return;
  }
  t.platform.ShowMessageBox({.text = box->text, .title = box->title});
}

}  // namespace pelko
