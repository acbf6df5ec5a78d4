/*
 * Checks how layout text becomes timed entries, how a stage reports entries that it cannot use,
 * and how a timeline spaces its releases. Faults are collected by line and field, both counted
 * from 1, and the good entries beside them must survive.
 */
#include "world/layout.hpp"

#include <gmock/gmock.h>

#include "support/running_stage.hpp"

namespace tumbra {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(LayoutTest, RowsAreReadFieldByFieldAndEachFaultIsReported) {
  // An empty name ends the row, so the second case yields one entry. An unknown name drops out and
  // the next one takes over its time: tombopen becomes 4@2, not 4@3. A bad number costs only its
  // own entry.
  const struct {
    const char* text;
    std::vector<std::string> entries;  ///< As code@time.
    std::vector<std::string> faults;   ///< As line:field.
  } cases[] = {
      {"egyptcarpet1, hay ,tombopen\r\n1,2,3,\r\n7,7,7\r\n1,1,1\nnote,\n",
       {"1@1", "2@2", "4@3"},
       {}},
      {"hay,,hay\n1,2,3\n7,7,7\n1,1,1", {"2@1"}, {}},
      {"hay,Hay,tombopen\n1,2,3\n7,7,7\n1,1,1", {"2@1", "4@2"}, {"1:2"}},
      {"hay,hay\n1,soon\n7,7\n1,1", {"2@1"}, {"2:2", "1:2"}},
      {"hay,hay\n1,2\n1e308,7\n1,1", {"2@2"}, {"1:1"}},
      {"hay\n1", {}, {"1:1"}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> faults;
    const Layout layout = parseLayout(c.text, [&](int line, int field, const std::string&) {
      faults.push_back(std::to_string(line) + ':' + std::to_string(field));
    });
    std::vector<std::string> entries;
    for (const LayoutEntry& entry : layout.platforms.entries) {
      entries.push_back(std::to_string(entry.code) + '@' + std::to_string(std::lround(entry.time)));
    }
    EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.text;
    EXPECT_THAT(faults, ElementsAreArray(c.faults)) << c.text;
  }
}

TEST(LayoutTest, AStageSkipsWhatItCannotMakeAndSaysWhere) {
  RunningStage phone({1, 1});
  // Starting the stage has already written its headings, which the exact match below would count.
  phone.console.clear();
  const FaultReport report = consoleReport(phone.game(), "mine.csv");
  const std::string enemies = "fly1,bat1\n0,0\n6,6\n3,3\n\n\n";
  phone.world.setLayout(parseLayout(std::string(18, '\n') + enemies + "pigeon\n0\n7\n1\n", report),
                        report);
  readStageLayout(phone.game(), "lost.csv");
  EXPECT_THAT(phone.console,
              ElementsAre(HasSubstr("mine.csv, line 19, field 2"),
                          HasSubstr("mine.csv, line 25, field 1"), HasSubstr("lost.csv")));
  ASSERT_EQ(phone.world.layout.enemies.entries.size(), 1U);
  EXPECT_LT(distance(phone.world.layout.enemies.entries[0].at, {479.808, 160}), 1e-9);
}

TEST(SpawnRuleTest, GapsCountFromTheRealReleaseAndNothingCatchesUp) {
  // The second and third have a gap of 0 and follow at 300 and 400. The fourth waits 500 - 100 =
  // 400 from the real release at 400, hence 800. The fifth has a negative gap and comes on the
  // next call, at 900.
  const std::vector<double> times{100, 100, 100, 500, 300};
  Timeline timeline;
  std::vector<int> releases;
  for (int now = 0; now <= 2000; now += 100) {
    if (timeline.takeDue(times, Millis(now), std::identity())) releases.push_back(now);
  }
  EXPECT_THAT(releases, ElementsAre(200, 300, 400, 800, 900));
}

}  // namespace
}  // namespace tumbra
