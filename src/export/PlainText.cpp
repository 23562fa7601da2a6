/*
 * Builds the plain-text stat block line by line. Joined drops empty parts, so an absent value
 * leaves no doubled separator, and empty lines are dropped at the end. The sorting helpers and
 * Title here are shared with the Markdown sheet.
 */
#include "PlainText.h"

#include <algorithm>

#include "store/Text.h"

namespace halvard::exporting {

namespace {

// The parts that are not empty, each after the separator but the first.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  // For example, parts {"A", "", "B"} with ", " give "A, B".
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string Counted(const std::vector<CountedItem>& items) {
  std::vector<std::string> parts;
  for (const CountedItem& item : items) {
    // A count of 1 or less gives the name alone; a count of 3 gives "Name x3".
    parts.push_back(item.count > 1 ? item.name + " x" + store::Decimal(item.count) : item.name);
  }
  return Joined(parts, ", ");
}

// "Academy graduate with honors", "College graduate", "ROTC", as they apply.
std::string Schooling(const Character& c) {
  const auto graduate = [](const char* school, bool honors) {
    return std::string(school) + " graduate" + (honors ? " with honors" : "");
  };
  // For example, an academy graduate with honors who had ROTC gives "Academy graduate with honors,
  // ROTC".
  return Joined(
      {c.academyGraduate ? graduate("Academy", c.academyHonors) : "",
       c.collegeGraduate ? graduate("College", c.collegeHonors) : "", c.rotc ? "ROTC" : ""},
      ", ");
}

std::string Retirement(const Character& c) {
  // Pay above 0 is shown even when the character has not retired; a retired character without pay
  // shows "pension" only when the pension flag is set.
  std::string pay = c.pensionAmount > 0 ? Credits(c.pensionAmount) : "";
  if (c.retired) {
    if (!pay.empty()) return "Retired, pension " + pay;
    return c.pension ? "Retired, pension" : "Retired";
  }
  return pay.empty() ? "" : "Retirement pay " + pay;
}

}  // namespace

std::vector<CountedItem> SkillsByLevel(std::vector<CountedItem> skills) {
  // Levels run from highest to lowest; stable_sort keeps the stored order for names CompareText
  // finds equal.
  std::stable_sort(skills.begin(), skills.end(), [](const CountedItem& a, const CountedItem& b) {
    if (a.count != b.count) return a.count > b.count;
    return store::CompareText(a.name, b.name) < 0;
  });
  return skills;
}

std::vector<CountedItem> ByName(std::vector<CountedItem> items) {
  std::stable_sort(items.begin(), items.end(), [](const CountedItem& a, const CountedItem& b) {
    return store::CompareText(a.name, b.name) < 0;
  });
  return items;
}

std::string Title(const Character& c) {
  // The rank comes first; if either part is empty, the other stands alone.
  return Joined({c.rank, c.name}, " ");
}

std::string PlainText(const Character& c) {
  std::vector<std::string> lines;
  std::string terms;
  // A character just rolled has served no term yet.
  if (c.terms && *c.terms > 0)
    terms = store::Decimal(*c.terms) + (*c.terms == 1 ? " term" : " terms");
  // Items on this line are separated by two spaces.
  lines.push_back(Joined({Title(c), c.Upp(), c.age ? "Age " + store::Decimal(*c.age) : "", terms,
                          c.cash > 0 ? Credits(c.cash) : ""},
                         "  "));
  // Service and arm are joined with ", " first, so they read as one item.
  lines.push_back(
      Joined({Joined({c.service, c.branch}, ", "), Schooling(c), c.Died() ? "Died in service" : ""},
             "  "));
  if (!c.nobleTitle.empty()) lines.push_back("Noble title: " + c.nobleTitle);
  // An empty retirement text is kept here and dropped by the final loop.
  lines.push_back(Retirement(c));

  std::vector<std::string> skills;
  for (const CountedItem& skill : SkillsByLevel(c.skills)) {
    skills.push_back(skill.name + "-" + store::Decimal(skill.count));
  }
  const auto list = [&lines](const char* label, const std::string& items) {
    if (!items.empty()) lines.push_back(std::string(label) + ": " + items);
  };
  list("Skills", Joined(skills, ", "));
  list("Decorations", Counted(ByName(c.awards)));
  list("Special assignments", Counted(ByName(c.specialAssignments)));
  list("Benefits", Counted(ByName(c.possessions)));
  // This line is never empty, because the home tech level is always written.
  lines.push_back(Joined({"Home TL " + store::Decimal(c.HomeTechLevel()),
                          c.creationDate.empty() ? "" : "Prepared " + c.creationDate},
                         "  "));

  std::string text;
  for (const std::string& line : lines) {
    // Empty lines, such as an empty retirement, are skipped.
    if (!line.empty()) text += line + "\n";
  }
  return text;
}

}  // namespace halvard::exporting
