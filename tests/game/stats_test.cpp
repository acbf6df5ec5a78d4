/*
 * Follows the player's progress through its two files, "stats" and "statsBackup", across quitting,
 * relaunching, autosaving and failing writes. Most tests put chosen bytes into the files, launch,
 * and compare the progress in memory, written out as a record again, with the record expected.
 * Reading tries the stats, then the backup, then begins a new game. Saving must not lose the last
 * good record, even when the disk gives out in the middle.
 */
#include "game/stats.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/files.hpp"
#include "shell/stage_flow.hpp"
#include "support/phone.hpp"

namespace tumbra {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

const std::string fresh = "1  \n1  \n1  \n1  \n0  \n1  \n0  \n1\n0  \n0  \n0  \n0  \n";
const std::string veteran = "3  \n6  \n2  \n4  \n900  \n3  \n250  \n1\n1  \n2  \n3  \n4  \n";
const std::string older = "2  \n1  \n2  \n1  \n300  \n2  \n40  \n1\n0  \n0  \n1  \n0  \n";

/// `record` with its line `number`, from 1, replaced.
std::string with(std::string record, int number, const std::string& text) {
  // Steps over number - 1 line ends to reach the line; the replacement stops before its own line
  // end, which is kept.
  std::size_t start = 0;
  while (--number > 0) start = record.find('\n', start) + 1;
  return record.replace(start, record.find('\n', start) - start, text);
}

class StatsTest : public testing::Test {
 protected:
  std::optional<std::string> file(const char* name) const {
    return readFile(phone.documents.path() / name);
  }

  void launchWith(const std::optional<std::string>& stats,
                  const std::optional<std::string>& backup) {
    // Quitting saves, so it has to come before the files are replaced. The console is emptied
    // before the relaunch to leave just what the reader says.
    phone.quit();
    for (const auto& [name, bytes] : {std::pair("stats", stats), {"statsBackup", backup}}) {
      std::filesystem::remove(phone.documents.path() / name);
      if (bytes) std::ofstream(phone.documents.path() / name) << *bytes;
    }
    phone.console.clear();
    phone.relaunch();
  }

  Phone phone;
};

TEST_F(StatsTest, NothingIsWrittenAtLaunchAndBothFilesAtTheEnd) {
  phone.wait(14s);
  // After 14 seconds the first autosave is still to come; the files below are therefore the work
  // of quitting. The score loses its fraction on the way, 123.7 becoming 123.
  EXPECT_FALSE(file("stats"));
  phone.game().hero.score = 123.7;
  phone.tick();
  phone.quit();
  EXPECT_EQ(file("stats"), with(fresh, 5, "123  "));
  EXPECT_EQ(file("statsBackup"), file("stats"));
  phone.relaunch();
  EXPECT_EQ(phone.game().hero.score, 123);
}

TEST_F(StatsTest, TheReaderFallsBackToTheBackupAndThenToANewGame) {
  // Twenty bytes end inside the fifth line, so the record breaks off at the score.
  const std::string cut = veteran.substr(0, 20);
  const struct {
    std::optional<std::string> stats;
    std::optional<std::string> backup;
    std::string result;
    std::vector<std::string> console;
  } cases[] = {
      {veteran, older, veteran, {}},
      {with(with(veteran, 7, " 250.9\r"), 8, "no") + "13\n", older, veteran, {}},
      {with(with(veteran, 1, "5"), 12, "7"), {}, with(with(veteran, 1, "5  "), 12, "7  "), {}},
      {{}, {}, fresh, {"Initialising stat files"}},
      {cut, {}, fresh, {"Initialising stat files"}},
      {{}, older, older, {"in backup"}},
      {cut, older, older, {"in backup"}},
      {cut, cut, fresh, {"in backup", "Stat files are corrupted, making new stats"}},
  };
  for (const auto& [stats, backup, result, console] : cases) {
    launchWith(stats, backup);
    EXPECT_EQ(statsRecord(phone.game().progress), result);
    EXPECT_THAT(phone.console, ElementsAreArray(console));
  }
}

TEST_F(StatsTest, AValueThatCannotBeTrueLeadsToTheBackup) {
  const std::pair<int, const char*> cases[] = {
      {1, "0"},     {1, "6"},   {2, "5"},   {2, "7"},  {3, "two"}, {4, ""},     {5, "nan"},
      {5, "1e300"}, {6, "0.5"}, {6, "1e6"}, {7, "-1"}, {7, "inf"}, {9, "1e18"}, {12, "4 4"}};
  // Each case spoils one line of an otherwise good record. The whole backup must be taken then,
  // not a mixture of the two.
  for (const auto& [line, text] : cases) {
    launchWith(with(veteran, line, text), older);
    EXPECT_EQ(statsRecord(phone.game().progress), older) << "line " << line << ": " << text;
  }
}

TEST_F(StatsTest, TheLargestValuesThatAreTakenCanBePlayedWithAndSavedAgain) {
  const std::string largest = with(with(with(veteran, 5, "1e15"), 6, "99"), 7, "1e15");
  // The exponent is written out in full digits. A double holds 1e15 exactly, so the value survives
  // saving and loading unchanged.
  const std::string saved =
      with(with(with(veteran, 5, "1000000000000000  "), 6, "99  "), 7, "1000000000000000  ");
  launchWith(largest, {});
  main(phone.scene());
  phone.wait(3s);
  EXPECT_EQ(phone.game().progress.dudeLevel, 99);
  phone.quit();
  EXPECT_EQ(file("stats"), saved);
  EXPECT_EQ(file("statsBackup"), saved);
  phone.relaunch();
  EXPECT_EQ(statsRecord(phone.game().progress), saved);
}

TEST_F(StatsTest, TheAutosaveWritesOnlyWhatHasChanged) {
  phone.wait(16s);
  EXPECT_EQ(file("stats"), fresh);
  // With the file gone and the progress unchanged, a needless save would show itself by bringing
  // the file back. One changed value is then saved within a single tick.
  std::filesystem::remove(phone.documents.path() / "stats");
  phone.wait(1s);
  EXPECT_FALSE(file("stats"));
  phone.game().progress.coinCount = 8;
  phone.tick();
  EXPECT_EQ(file("stats"), with(fresh, 7, "8  "));
}

TEST_F(StatsTest, AWriteThatFailsHalfWayLosesNothing) {
  launchWith(veteran, older);  // Unlike, so that a file copied over the other would show.
  phone.game().progress.coinCount = 999;

  // The disk fills up after 20 bytes.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. The hard one stays as it was, since an ordinary process could
  // not raise it again.
  const rlimit full{20, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which would end the test program. Ignored, it lets the write
  // fail with an error, as on a full disk.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  reloadStats(phone.game());
  // Restored before the checks, so that a failed expectation and the later save can write freely.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(phone.console, Contains("Player status file does not exists."));
  EXPECT_EQ(file("stats"), veteran);
  EXPECT_EQ(file("statsBackup"), older);
  EXPECT_EQ(phone.game().progress.coinCount, 999);

  // The next save puts the progress in memory into both files, not what "stats" held until then.
  phone.wait(16s);
  EXPECT_EQ(file("stats"), with(veteran, 7, "999  "));
  EXPECT_EQ(file("statsBackup"), file("stats"));
}

TEST_F(StatsTest, ABackupThatCannotBeWrittenIsSaidAndTheStatsAreSavedAllTheSame) {
  // A folder of that name stands in the way of the backup file. The save still counts as done,
  // because the stats themselves were written, and the half-made backup must not be left lying
  // about.
  std::filesystem::create_directory(phone.documents.path() / "statsBackup");
  phone.game().progress.coinCount = 7;
  EXPECT_TRUE(writeStats(phone.game()));
  EXPECT_THAT(phone.console, Contains("Backup failed."));
  EXPECT_EQ(file("stats"), with(fresh, 7, "7  "));
  EXPECT_FALSE(std::filesystem::exists(phone.documents.path() / "statsBackup.new"));
}

TEST_F(StatsTest, WithoutADocumentsFolderTheWorkingDirectoryIsLeftAlone) {
  Engine engine(engineSettings({}, 1));
  Game game(engine);
  // The save has to be refused and reported, as a bare file name would land in the working
  // directory.
  EXPECT_FALSE(writeStats(game));
}

}  // namespace
}  // namespace tumbra
