// The romaji table of an input method, read the way its composer reads typed letters, and the
// learner followed through it.
#include "data/romaji_spellings.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "data/romaji_table_data.h"
#include "data/text.h"

namespace pelko {

namespace {

using Thread = SpellingThread;
using Kind = SpellingThread::Kind;

constexpr std::int16_t kRoot = 0;
constexpr std::int16_t kNone = -1;
constexpr char16_t kSmallTsu = u'っ';

// The readings write voiced kana as their base kana and a separate mark, as struck on the kana
// keyboard; the table writes them whole.
constexpr std::u16string_view kVoiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
constexpr std::u16string_view kSemiVoiced = u"ぱぴぷぺぽ";

// Letters that cannot follow a single n: with it they spell another kana. The strict judge
// never lets the second n of "nn" be left out before them.
constexpr std::u16string_view kNotAfterSingleN = u"aiueony";
// Letters never doubled for っ.
constexpr std::u16string_view kNotDoubled = u"aiueon";

// The readings spell the marks ！ and ？ as the words for them; the learner types the mark.
struct MarkWord {
  std::u16string_view word;
  char16_t mark;
  char16_t typed;
};
constexpr MarkWord kMarkWords[] = {{u"ひ゛っくり", u'！', u'!'}, {u"はてな", u'？', u'?'}};

struct TableRule {
  std::u16string kana;
  std::int16_t carried = kRoot;  // the letters kept to begin the next kana
};

struct TableNode {
  std::vector<std::pair<char16_t, std::int16_t>> next;
  std::int16_t rule = kNone;
  // The first kana of every rule at or below the node, so a reading rules most of them out.
  std::u16string firstKana;
};

std::u16string ReadingForm(std::u16string_view kana) {
  std::u16string out;
  for (const char16_t c : kana) {
    if (kVoiced.find(c) != std::u16string_view::npos) {
      out += static_cast<char16_t>(c - 1);
      out += u'゛';
    } else if (kSemiVoiced.find(c) != std::u16string_view::npos) {
      out += static_cast<char16_t>(c - 2);
      out += u'゜';
    } else if (c == u'ゔ') {
      out += u"う゛";
    } else {
      out += c;
    }
  }
  return out;
}

// The letters typed since the last kana was written, as a trie of the table's inputs: a node
// with a rule and nothing after it is written at once; a rule that begins longer ones (n, ww)
// waits for the next letter.
class RomajiTable {
 public:
  RomajiTable() {
    nodes_.emplace_back();
    struct Line {
      std::u16string letters, kana, carried;
    };
    std::vector<Line> lines;
    std::string_view text = kRomajiTableTsv;
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      text.remove_prefix(std::min(end + 1, text.size()));
      std::u16string fields[3];
      for (std::u16string& field : fields) {
        const std::size_t tab = std::min(line.find('\t'), line.size());
        field = Utf8ToU16(line.substr(0, tab));
        line.remove_prefix(std::min(tab + 1, line.size()));
      }
      if (!fields[0].empty() && !fields[1].empty()) {
        lines.push_back({fields[0], ReadingForm(fields[1]), fields[2]});
      }
    }
    // Symbols the composer adds beside the file: its default symbol style writes / as ・, and
    // a symbol it has no rule for is written as its full-width form.
    lines.push_back({u"/", u"・", u""});
    for (const MarkWord& m : kMarkWords) {
      lines.push_back({std::u16string(1, m.typed), std::u16string(1, m.mark), u""});
    }
    for (const Line& l : lines) {
      Insert(l.letters);
    }
    for (const Line& l : lines) {
      TableNode& node = nodes_[static_cast<std::size_t>(Find(l.letters))];
      const std::int16_t carried = Find(l.carried);
      // A repeated line keeps the first; letters carried that begin no rule would stay letters.
      if (node.rule == kNone && carried != kNone) {
        node.rule = static_cast<std::int16_t>(rules_.size());
        rules_.push_back({l.kana, carried});
        AddFirstKana(l.letters, l.kana.front());
      }
    }
  }

  std::int16_t Next(std::int16_t node, char16_t c) const {
    for (const auto& [letter, child] : Node(node).next) {
      if (letter == c) {
        return child;
      }
    }
    return kNone;
  }

  const TableNode& Node(std::int16_t node) const { return nodes_[static_cast<std::size_t>(node)]; }
  const TableRule& Rule(std::int16_t rule) const { return rules_[static_cast<std::size_t>(rule)]; }
  std::size_t NodeCount() const { return nodes_.size(); }

 private:
  void Insert(std::u16string_view letters) {
    std::int16_t node = kRoot;
    for (const char16_t c : letters) {
      std::int16_t child = Next(node, c);
      if (child == kNone) {
        child = static_cast<std::int16_t>(nodes_.size());
        nodes_[static_cast<std::size_t>(node)].next.emplace_back(c, child);
        nodes_.emplace_back();
      }
      node = child;
    }
  }

  void AddFirstKana(std::u16string_view letters, char16_t kana) {
    std::int16_t node = kRoot;
    for (const char16_t c : letters) {
      node = Next(node, c);
      std::u16string& first = nodes_[static_cast<std::size_t>(node)].firstKana;
      if (first.find(kana) == std::u16string::npos) {
        first += kana;
      }
    }
  }

  std::int16_t Find(std::u16string_view letters) const {
    std::int16_t node = kRoot;
    for (const char16_t c : letters) {
      if ((node = Next(node, c)) == kNone) {
        break;
      }
    }
    return node;
  }

  std::vector<TableNode> nodes_;
  std::vector<TableRule> rules_;
};

const RomajiTable& Table() {
  static const RomajiTable table;
  return table;
}

Thread TableThread(std::size_t kana, std::int16_t node) {
  return {.kind = Kind::Table, .position = static_cast<std::uint16_t>(kana), .node = node};
}

Thread OwnThread(std::size_t letters, bool afterN) {
  return {.kind = Kind::Own, .afterN = afterN, .position = static_cast<std::uint16_t>(letters)};
}

// The thread after the letters of `node` are written as its rule, when that rule writes the
// next kana of the reading.
std::optional<Thread> Written(const SpellingPlan& plan, std::size_t kana, std::int16_t node) {
  const std::int16_t rule = Table().Node(node).rule;
  if (rule == kNone) {
    return std::nullopt;
  }
  const TableRule& r = Table().Rule(rule);
  if (!std::u16string_view(plan.reading).substr(kana).starts_with(r.kana)) {
    return std::nullopt;
  }
  return TableThread(kana + r.kana.size(), r.carried);
}

// Letter `c` read after the letters of `node`; a rule that could have gone on is written first.
// Letters that neither begin a rule nor are one stay letters, which no reading holds.
void StepTable(const SpellingPlan& plan, std::size_t kana, std::int16_t node, char16_t c,
               std::vector<Thread>& out) {
  const RomajiTable& table = Table();
  const std::int16_t child = table.Next(node, c);
  if (child != kNone) {
    if (!table.Node(child).next.empty()) {
      out.push_back(TableThread(kana, child));
    } else if (const std::optional<Thread> written = Written(plan, kana, child)) {
      out.push_back(*written);
    }
    return;
  }
  if (const std::optional<Thread> written = Written(plan, kana, node)) {
    StepTable(plan, written->position, written->node, c, out);
  }
}

// Enter writes what waits, as the input method does with a last single n.
bool TableFinishes(const SpellingPlan& plan, std::size_t kana, std::int16_t node) {
  if (node == kRoot) {
    return kana == plan.reading.size();
  }
  const std::optional<Thread> written = Written(plan, kana, node);
  return written && written->node == kRoot && written->position == plan.reading.size();
}

// The letters that may come next after `node`: those that go on with it, and for a rule that
// waits, those that begin the next kana instead.
std::u16string NextLetters(const SpellingPlan& plan, std::size_t kana, std::int16_t node) {
  const RomajiTable& table = Table();
  std::u16string letters;
  for (const auto& [c, child] : table.Node(node).next) {
    letters += c;
  }
  if (table.Node(node).next.empty()) {
    return letters;
  }
  if (const std::optional<Thread> written = Written(plan, kana, node)) {
    for (const auto& [c, child] : table.Node(written->node).next) {
      if (table.Next(node, c) == kNone) {
        letters += c;
      }
    }
  }
  return letters;
}

bool Viable(SpellingPlan& plan, std::size_t kana, std::int16_t node) {
  const std::size_t index = kana * Table().NodeCount() + static_cast<std::size_t>(node);
  if (plan.viable[index] >= 0) {
    return plan.viable[index] != 0;
  }
  if (node != kRoot &&
      (kana == plan.reading.size() ||
       Table().Node(node).firstKana.find(plan.reading[kana]) == std::u16string::npos)) {
    plan.viable[index] = 0;
    return false;
  }
  // Every step writes a kana or goes one letter deeper, so the search never comes back here.
  bool viable = TableFinishes(plan, kana, node);
  std::vector<Thread> next;
  for (const char16_t c : NextLetters(plan, kana, node)) {
    if (viable) {
      break;
    }
    next.clear();
    StepTable(plan, kana, node, c, next);
    for (const Thread& t : next) {
      if (Viable(plan, t.position, t.node)) {
        viable = true;
        break;
      }
    }
  }
  plan.viable[index] = viable ? 1 : 0;
  return viable;
}

void StepOwn(const SpellingPlan& plan, const Thread& t, char16_t c, std::vector<Thread>& out) {
  const std::u16string& romaji = plan.romaji;
  const std::size_t at = t.position;
  if (at < romaji.size() && romaji[at] == c) {
    out.push_back(OwnThread(at + 1, c == u'n'));
    return;
  }
  if (t.afterN && at + 1 < romaji.size() && romaji[at] == u'n' && romaji[at + 1] == c &&
      kNotAfterSingleN.find(c) == std::u16string_view::npos) {
    out.push_back(OwnThread(at + 2, false));
  }
}

bool OwnFinishes(const SpellingPlan& plan, const Thread& t) {
  const std::size_t at = t.position;
  return at == plan.romaji.size() ||
         (t.afterN && at + 1 == plan.romaji.size() && plan.romaji[at] == u'n');
}

// Adds a thread that can still end in the reading, with the threads it meets.
void AddThread(SpellingPlan& plan, std::vector<Thread>& threads, const Thread& t) {
  if ((t.kind == Kind::Table && !Viable(plan, t.position, t.node)) ||
      std::ranges::find(threads, t) != threads.end()) {
    return;
  }
  threads.push_back(t);
  for (const SpellingJoin& join : plan.joins) {
    if (t.kind == Kind::Table && t.node == kRoot && t.position == join.kana) {
      AddThread(plan, threads, OwnThread(join.letters, false));
    } else if (t.kind == Kind::Own && t.position == join.letters) {
      AddThread(plan, threads, TableThread(join.tableKana, join.tableNode));
    }
  }
}

// Reads the question's romaji through the table to find where the two meet. A っ may be any
// consonant: the switches rewrite the letters after a doubled one ("ejji" becomes "ejzi"),
// which the input method would leave as letters, while the strict judge takes them. Leaving
// the romaji after such a consonant, the table still waits for it to be doubled: "mat" for
// まっちゃ goes on as "tya", never as "cha", which no rule reads after a t.
class Aligner {
 public:
  explicit Aligner(SpellingPlan& plan) : plan_(plan) {}

  bool Align(std::size_t letters, const Thread& t) {
    const std::u16string& romaji = plan_.romaji;
    if (letters == romaji.size()) {
      return TableFinishes(plan_, t.position, t.node);
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(letters) << 32) |
                              (static_cast<std::uint64_t>(t.position) << 16) |
                              static_cast<std::uint16_t>(t.node);
    if (const auto known = memo_.find(key); known != memo_.end()) {
      return known->second;
    }
    const char16_t c = romaji[letters];
    const auto after = static_cast<std::uint16_t>(letters + 1);
    std::vector<Thread> next;
    StepTable(plan_, t.position, t.node, c, next);
    bool aligned = false;
    for (const Thread& n : next) {
      if (!Align(after, n)) {
        continue;
      }
      aligned = true;
      if (n.node == kRoot) {
        plan_.joins.push_back({n.position, after, n.position, kRoot});
      }
    }
    if (t.node == kRoot && t.position < plan_.reading.size() &&
        plan_.reading[t.position] == kSmallTsu && c >= u'a' && c <= u'z' &&
        kNotDoubled.find(c) == std::u16string_view::npos &&
        Align(after, TableThread(t.position + 1, kRoot))) {
      aligned = true;
      plan_.joins.push_back(
          {static_cast<std::uint16_t>(t.position + 1), after, t.position, Table().Next(kRoot, c)});
    }
    memo_[key] = aligned;
    return aligned;
  }

 private:
  SpellingPlan& plan_;
  std::unordered_map<std::uint64_t, bool> memo_;
};

std::u16string MarksAsTyped(std::u16string_view reading, std::u16string_view romaji) {
  std::u16string out(reading);
  for (const MarkWord& m : kMarkWords) {
    // The marks end sentences: when the romaji types fewer marks, the first words are words.
    auto marks = std::ranges::count(romaji, m.typed);
    std::size_t at = out.size();
    while (marks > 0 && (at = out.rfind(m.word, at)) != std::u16string::npos) {
      out.replace(at, m.word.size(), 1, m.mark);
      --marks;
      if (at-- == 0) {
        break;
      }
    }
  }
  return out;
}

// Whether a bridge spells its kana as the question's romaji does just before they meet.
bool AgreesWithRomaji(std::u16string_view bridge, std::u16string_view romaji, std::size_t meet) {
  return bridge.size() <= meet && romaji.substr(meet - bridge.size(), bridge.size()) == bridge;
}

// Where a thread meets the question's own romaji: the letters of it from which the rest of the
// romaji spells the rest of the reading.
std::optional<std::size_t> Meeting(const SpellingPlan& plan, const Thread& t) {
  if (t.kind == Kind::Own) {
    return t.position;
  }
  if (t.node != kRoot) {
    return std::nullopt;
  }
  for (const SpellingJoin& join : plan.joins) {
    if (join.kana == t.position) {
      return join.letters;
    }
  }
  if (t.position == plan.reading.size()) {
    return plan.romaji.size();
  }
  return std::nullopt;
}

}  // namespace

std::optional<SpellingPlan> PlanSpellings(std::u16string_view reading, std::u16string_view romaji) {
  if (reading.empty()) {
    return std::nullopt;
  }
  SpellingPlan plan;
  plan.reading = MarksAsTyped(reading, romaji);
  plan.romaji = romaji;
  plan.viable.assign((plan.reading.size() + 1) * Table().NodeCount(), -1);
  Aligner aligner(plan);
  if (!aligner.Align(0, TableThread(0, kRoot))) {
    return std::nullopt;
  }
  plan.joins.push_back({});
  std::ranges::sort(plan.joins);
  plan.joins.erase(std::unique(plan.joins.begin(), plan.joins.end()), plan.joins.end());
  return plan;
}

SpellingCursor StartSpelling(SpellingPlan& plan) {
  SpellingCursor cursor;
  AddThread(plan, cursor.threads, OwnThread(0, false));
  AddThread(plan, cursor.threads, TableThread(0, kRoot));
  return cursor;
}

bool AdvanceSpelling(SpellingPlan& plan, SpellingCursor& cursor, char16_t c) {
  std::vector<Thread> threads;
  std::vector<Thread> stepped;
  for (const Thread& t : cursor.threads) {
    stepped.clear();
    if (t.kind == Kind::Table) {
      StepTable(plan, t.position, t.node, c, stepped);
    } else {
      StepOwn(plan, t, c, stepped);
    }
    for (const Thread& s : stepped) {
      AddThread(plan, threads, s);
    }
  }
  if (threads.empty()) {
    return false;
  }
  cursor.threads = std::move(threads);
  return true;
}

bool SpellingComplete(SpellingPlan& plan, const SpellingCursor& cursor) {
  return std::ranges::any_of(cursor.threads, [&](const Thread& t) {
    return t.kind == Kind::Own ? OwnFinishes(plan, t) : TableFinishes(plan, t.position, t.node);
  });
}

void AppendRemainder(SpellingPlan& plan, const SpellingCursor& cursor, std::u16string& out) {
  // The learner on the question's own romaji, as nearly always: the rest of it.
  const Thread* own = nullptr;
  for (const Thread& t : cursor.threads) {
    if (t.kind == Kind::Own && (own == nullptr || t.position > own->position)) {
      own = &t;
    }
  }
  if (own != nullptr) {
    out.append(plan.romaji, own->position);
    return;
  }
  // Breadth first from every thread, so the bridge to the question's own romaji is as short as
  // any; among the shortest, the one that spells those kana as the romaji does, else the first
  // in the table's order.
  struct Visit {
    Thread thread;
    std::int32_t from;
    char16_t letter;
  };
  std::vector<Visit> visits;
  for (const Thread& t : cursor.threads) {
    visits.push_back({t, -1, u'\0'});
  }
  const std::u16string& romaji = plan.romaji;
  const auto bridge = [&visits](std::size_t i) {
    std::u16string letters;
    for (auto v = static_cast<std::int32_t>(i); visits[v].from >= 0; v = visits[v].from) {
      letters.insert(letters.begin(), visits[v].letter);
    }
    return letters;
  };
  std::vector<Thread> stepped;
  for (std::size_t begin = 0; begin < visits.size();) {
    const std::size_t end = visits.size();
    std::int32_t best = -1;
    std::pair<bool, std::size_t> bestScore;
    for (std::size_t i = begin; i < end; ++i) {
      const std::optional<std::size_t> meet = Meeting(plan, visits[i].thread);
      if (!meet) {
        continue;
      }
      const std::pair<bool, std::size_t> score{AgreesWithRomaji(bridge(i), romaji, *meet), *meet};
      if (best < 0 || score > bestScore) {
        best = static_cast<std::int32_t>(i);
        bestScore = score;
      }
    }
    if (best >= 0) {
      out += bridge(static_cast<std::size_t>(best));
      out.append(romaji, bestScore.second);
      return;
    }
    for (std::size_t i = begin; i < end; ++i) {
      const Thread t = visits[i].thread;
      if (t.kind != Kind::Table) {
        continue;
      }
      for (const char16_t c : NextLetters(plan, t.position, t.node)) {
        stepped.clear();
        StepTable(plan, t.position, t.node, c, stepped);
        for (const Thread& s : stepped) {
          // A state reached again on this level stays: its bridge may spell as the romaji does.
          if (!Viable(plan, s.position, s.node) ||
              std::any_of(visits.begin(), visits.begin() + static_cast<std::ptrdiff_t>(end),
                          [&](const Visit& v) { return v.thread == s; })) {
            continue;
          }
          visits.push_back({s, static_cast<std::int32_t>(i), c});
        }
      }
    }
    begin = end;
  }
}

}  // namespace pelko
