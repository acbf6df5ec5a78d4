/*
 * Turns SVG drawings into the pictures and tables that the game loads. bake() first lists the
 * wanted drawings as jobs, then lets a pool of threads bake them, and lays out the overview pages
 * of stills once the threads have ended. The job list is shared: a worker takes a job by its index
 * and leaves a still's thumbnail in it, which the pages use later. A fault in one drawing is
 * logged and turns the result false, whereas a fault in the list itself throws before anything is
 * baked.
 */
#include "bake/baker.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "bake/sheet.hpp"

namespace tumbra::bake {
namespace {

namespace fs = std::filesystem;

// The thumbnail is set only for a still, and only if contact sheets are wanted.
struct Job {
  fs::path source;
  bool isSheet = false;
  std::optional<Raster> thumbnail;
};

constexpr Box thumbnailCell{0, 0, 300, 216};
constexpr int captionHeight = 16;

std::vector<Job> findJobs(const Order& order) {
  // The key is the kind with the bare file name, as in the target path. Two stills of one name in
  // different folders would overwrite each other's output, so they are refused, while a still and
  // a sheet may share a name. The map also puts the jobs in order of name.
  std::map<fs::path, Job> byName;
  std::set<std::string> unmet(order.names.begin(), order.names.end());
  for (const std::string kind : {"stills", "sheets"}) {
    if (!fs::exists(order.art / kind)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(order.art / kind)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".svg") continue;
      bool isWanted = order.names.empty();
      for (const std::string& name : order.names) {
        // A name matches a drawing or the folder directly around it. The loop goes on after a
        // match, since one file can meet several names.
        if (name != file.stem() && name != file.parent_path().filename()) continue;
        isWanted = true;
        unmet.erase(name);
      }
      if (!isWanted) continue;
      const auto [job, isNew] = byName.emplace(kind / file.stem(), Job{file, kind == "sheets", {}});
      if (!isNew) {
        throw std::runtime_error(file.string() + " has the name of " + job->second.source.string());
      }
    }
  }
  if (!unmet.empty()) throw std::runtime_error("there is no drawing \"" + *unmet.begin() + '"');
  std::vector<Job> jobs;
  jobs.reserve(byName.size());
  for (auto& [name, job] : byName) jobs.push_back(std::move(job));
  return jobs;
}

Raster thumbnailOf(const Raster& picture) {
  // A picture is shrunk to fit 296 by 200 but never enlarged: 592 by 200 gets the scale 0.5 and
  // becomes 296 by 100.
  const double scale = std::min({1.0, (thumbnailCell.width - 4.0) / picture.width(),
                                 1.0 * (thumbnailCell.height - captionHeight) / picture.height()});
  // Rounding down could bring a very thin picture to 0 pixels.
  const auto scaled = [&](int length) { return std::max(1, static_cast<int>(length * scale)); };
  Raster thumbnail(scaled(picture.width()), scaled(picture.height()));
  const Box whole{0, 0, thumbnail.width(), thumbnail.height()};
  thumbnail.fill(whole, 0.5, 0.62, 0.7);
  thumbnail.paint(picture, {0, 0, picture.width(), picture.height()}, whole);
  return thumbnail;
}

void bakeOne(Job& job, const Order& order) {
  Drawing drawing(job.source, order.art);
  const bool hasTwin = drawing.root().attribute("data-twin").as_bool();
  const std::string name = job.source.stem();
  const std::string target = order.assets / (job.isSheet ? "sheets" : "images") / name;
  std::vector<Raster> images;
  if (job.isSheet) {
    const Sheet sheet(drawing, hasTwin);
    images.push_back(sheet.image(1));
    if (hasTwin) images.push_back(sheet.image(2));
    fs::create_directories(order.assets / "sheets");
    // The flush makes a failed write show in this test, not unnoticed when the stream closes.
    if (!(std::ofstream(target + ".json") << sheet.table() << std::flush)) {
      throw std::runtime_error("cannot write " + target + ".json");
    }
    if (!order.contact.empty()) sheet.contactSheet().save(order.contact / (name + ".png"));
  } else {
    const std::string svg = drawing.posed(0);
    images.emplace_back(drawing.width(), drawing.height(), svg);
    // The twin is rendered from the drawing again, so it gains detail that enlarging the small
    // picture would not give.
    if (hasTwin) images.emplace_back(drawing.width() * 2, drawing.height() * 2, svg);
    if (!order.contact.empty()) job.thumbnail = thumbnailOf(images.back());
  }
  images.front().saveCompact(target + ".png");
  if (hasTwin) {
    images.back().saveCompact(target + "@2x.png");
  } else {
    // A twin left from an earlier run would no longer match; if there is none, this does nothing.
    fs::remove(target + "@2x.png");
  }
}

void saveStillPages(std::vector<Job> jobs, const fs::path& folder) {
  constexpr int columns = 6;
  constexpr int perPage = columns * 5;
  std::erase_if(jobs, [](const Job& job) { return !job.thumbnail; });
  for (int first = 0, total = static_cast<int>(jobs.size()); first < total; first += perPage) {
    const int count = std::min(perPage, total - first);
    // The last page is cut to what it holds: 8 stills take 6 columns and (8 + 5) / 6 = 2 rows,
    // thus 1800 by 432.
    Raster page(std::min(count, columns) * thumbnailCell.width,
                (count + columns - 1) / columns * thumbnailCell.height);
    page.fill({0, 0, page.width(), page.height()}, 0.2, 0.22, 0.27);
    for (int i = 0; i < count; ++i) {
      const Job& job = jobs[first + i];
      const Box from{0, 0, job.thumbnail->width(), job.thumbnail->height()};
      // Still 8 of a page, counted from 0, goes to column 2 and row 1, at 600, 216.
      const Box to{i % columns * thumbnailCell.width, i / columns * thumbnailCell.height,
                   from.width, from.height};
      page.paint(*job.thumbnail, from, to);
      page.caption(job.source.stem(), to.x + 2, to.y + to.height + 12);
    }
    page.save(folder / ("stills-" + std::to_string(first / perPage + 1) + ".png"));
  }
}

}  // namespace

bool bake(const Order& order, std::ostream& log) {
  std::vector<Job> jobs = findJobs(order);
  std::atomic<std::size_t> next = 0;
  std::mutex logging;
  std::size_t done = 0;
  bool isGood = true;
  const auto work = [&] {
    // The atomic counter gives each index to one worker, so the jobs need no lock.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      std::string fault;
      try {
        bakeOne(jobs[i], order);
      } catch (const std::exception& error) {
        // An exception that left the thread's function would end the whole program.
        fault = std::string(": error: ") + error.what();
      }
      // The lock guards the log, the count and the result together; the count follows the order of
      // finishing, not that of the list.
      const std::scoped_lock lock(logging);
      isGood = isGood && fault.empty();
      log << '[' << ++done << '/' << jobs.size() << "] " << jobs[i].source.string() << fault
          << std::endl;
    }
  };
  {
    // hardware_concurrency may return 0. The threads join at the end of this block, before the
    // jobs are moved away.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
  }
  saveStillPages(std::move(jobs), order.contact);
  return isGood;
}

void preview(const fs::path& art, const fs::path& drawing, const fs::path& png, int width) {
  Drawing source(drawing, art);
  // The height follows from the drawing's proportions: 200 by 100 at a width of 400 gives 200.
  Raster(width, width * source.height() / source.width(), source.posed(0)).save(png);
}

}  // namespace tumbra::bake
