// The batch's policies over a few hundred seeded careers played through the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestRecord.h"
#include "batch/CareerPlayer.h"
#include "batch/Names.h"
#include "batch/TablePolicy.h"

namespace halvard::test {
namespace {

// Careers per test; the thresholds below are fractions of this count.
constexpr int kCareers = 300;

// What one career leaves for the tests: how it ended, its log lines, its header and the table's
// target terms.
struct Played {
  batch::Outcome outcome;
  std::vector<std::string> log;
  state::HeaderFields header;
  int target = 0;
};

// True when any log line begins with start.
bool Has(const std::vector<std::string>& log, std::string_view start) {
  return std::any_of(log.begin(), log.end(),
                     [&](const std::string& line) { return line.starts_with(start); });
}

// Careers of the policy, each from its own seed, on a private copy of the databases.
std::vector<Played> Play(const batch::Policy& policy, const batch::Names* names = nullptr) {
  TempFolder folder;
  // Each run writes to its own copy, so the built databases stay as they are.
  std::filesystem::copy(BuiltResources(), folder.path(), std::filesystem::copy_options::recursive);
  RecordedMessages messages;
  store::ScriptedDice dice;
  store::ScriptedChoices choices;
  state::Record record((folder.path() / "chardata.rsd").string(),
                       (folder.path() / "staticdata.rsd").string(), messages, dice, choices);
  sequence::Controller controller(record);
  batch::TablePolicy table(policy, names);
  batch::CareerPlayer player(controller, table);
  std::vector<Played> played;
  for (int i = 0; i < kCareers; ++i) {
    // Three seeds per career, 3i, 3i + 1 and 3i + 2, give dice, choices and clicks their own
    // streams; career 2 uses 6, 7 and 8, and every run repeats the same careers.
    dice.Seed(static_cast<std::uint32_t>(3 * i));
    choices.Seed(static_cast<std::uint32_t>(3 * i + 1));
    std::mt19937 clicks(static_cast<std::uint32_t>(3 * i + 2));
    const batch::Outcome outcome = player.Play(clicks);
    // A stalled career is a failure, and its reason is shown.
    EXPECT_NE(outcome, batch::Outcome::Stalled) << "career " << i << ": " << player.StallReason();
    // No message may be shown to the user; front() is read only when the assertion fails, so the
    // list is then not empty.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    // The record's state is taken after each career, before the next one reuses the record.
    played.push_back({outcome, LogLines(record), record.header, table.TargetTerms()});
  }
  return played;
}

TEST(Policy, MarinesOnlyNeverTriesTheArmy) {
  batch::Policy policy;
  policy.service = batch::ServiceChoice::Marines;
  int joined = 0;
  for (const Played& career : Play(policy)) {
    EXPECT_FALSE(Has(career.log, "Service=Army"));
    EXPECT_FALSE(Has(career.log, "Army enlistment"));
    // A refused career must show its failed Marines enlistment; the rest joined the Marines.
    if (career.outcome == batch::Outcome::Refused) {
      EXPECT_TRUE(Has(career.log, "Marines enlistment attempt failed"));
      continue;
    }
    ++joined;
    EXPECT_EQ(career.header.ServiceText, "Marines");
  }
  // More than 30 of the 300 must join.
  EXPECT_GT(joined, kCareers / 10);
}

TEST(Policy, TermsAreServedWhereverTheRulesAllow) {
  batch::Policy policy;
  policy.terms = 4;
  int reached = 0;
  for (const Played& career : Play(policy)) {
    if (career.outcome != batch::Outcome::Served) continue;
    // The term count is the leading number of the header's term text.
    const int terms = std::atoi(career.header.TermText.c_str());
    // Short of the terms only when a reenlistment failed; beyond them only when leaving was
    // refused.
    if (terms < 4) {
      EXPECT_TRUE(Has(career.log, "Forced to muster out")) << terms;
    }
    if (terms > 4) {
      EXPECT_TRUE(Has(career.log, "Mustering out denied") || Has(career.log, "Retirement denied"))
          << terms;
    }
    reached += terms >= 4;
  }
  // More than 75 careers must reach four terms.
  EXPECT_GT(reached, kCareers / 4);
}

TEST(Policy, OfficersTryTheAcademyThenCollegeWithRotc) {
  batch::Policy policy;
  policy.officers = true;
  int commissioned = 0;
  for (const Played& career : Play(policy)) {
    // Careers with no service have no academy to check.
    if (career.header.ServiceText.empty()) continue;
    const std::string academy =
        career.header.ServiceText == "Army" ? "Military Academy" : "Naval Academy";
    const bool triedAcademy = Has(career.log, "Admitted to " + academy) ||
                              Has(career.log, "Denied admission to " + academy);
    // The academy is offered only to the well born: then it is tried, else college.
    if (!triedAcademy || Has(career.log, "Denied admission to " + academy)) {
      EXPECT_TRUE(Has(career.log, "Admitted to College") ||
                  Has(career.log, "Denied admission to College"));
    }
    // A college graduate must then have tried ROTC.
    if (Has(career.log, "Graduated from College")) {
      EXPECT_TRUE(Has(career.log, "Enrolled in ROTC") ||
                  Has(career.log, "Denied admission to ROTC"));
    }
    // A commission comes from an academy degree or ROTC, and at least one career must have one.
    commissioned +=
        Has(career.log, "Graduated from " + academy) || Has(career.log, "Enrolled in ROTC");
  }
  EXPECT_GT(commissioned, 0);
}

TEST(Policy, SexHomeWorldAndNamesFollowThePolicy) {
  const auto names = batch::Names::Load(BuiltResources() / batch::kNamesFile);
  ASSERT_TRUE(names.ok()) << names.error();
  batch::Policy policy;
  policy.sex = batch::SexChoice::Female;
  policy.homeTL = 9;
  std::vector<std::string> seen;
  for (const Played& career : Play(policy, &names.value())) {
    // The female choice shows in the header as Sex 1, and the home tech level as set.
    EXPECT_EQ(career.header.Sex, 1);
    EXPECT_EQ(career.header.HomeTL, 9);
    const std::string& name = career.header.NameText;
    // The given name is the text before the first space, or the whole name when there is none.
    const std::string given = name.substr(0, name.find(' '));
    const auto& female = names.value().Female();
    EXPECT_NE(std::find(female.begin(), female.end(), given), female.end()) << name;
    seen.push_back(name);
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  // After sorting and dropping duplicates, over 270 of the 300 names must differ.
  EXPECT_GT(seen.size(), kCareers * 9 / 10);
}

TEST(Names, EveryShippedListHoldsHundredsAndABadFileIsNamed) {
  const auto names = batch::Names::Load(BuiltResources() / batch::kNamesFile);
  ASSERT_TRUE(names.ok()) << names.error();
  // The shipped lists must each hold at least this many names.
  EXPECT_GE(names.value().Male().size(), 200u);
  EXPECT_GE(names.value().Female().size(), 200u);
  EXPECT_GE(names.value().Surnames().size(), 300u);

  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"Ada\n[male]\nBo\n", "x:1: a name before any heading"},
      {"[male]\nBo\n[pets]\nRex\n", "x:3: unknown heading [pets]"},
      {"# only\n[male]\nBo\n[female]\nAda\n", "x: a list of names is empty"},
  };
  for (const Case& c : cases) {
    const auto parsed = batch::Names::Parse(c.text, "x");
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error(), c.error);
  }
}

}  // namespace
}  // namespace halvard::test
