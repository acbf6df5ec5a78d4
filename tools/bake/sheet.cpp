/*
 * Turns a drawing's `<sheet>` element into a packed sprite sheet, its frame table and a page for
 * looking the frames over. The constructor does the costly work: it walks the sorted frame names,
 * gives each a moment in the clip, renders and trims it or derives it from the sheet's attributes,
 * and then packs the results. The other public methods only read what it left. Boxes are kept in
 * units of density 1 and multiplied when a denser picture is read or written, so one layout serves
 * both densities.
 */
#include "bake/sheet.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "bake/text.hpp"

namespace tumbra::bake {
namespace {

/// Empty pixels around each picture, so that filtering never reaches its neighbour.
constexpr int gutter = 2;

int toWhole(std::string_view text) {
  return static_cast<int>(std::lround(toNumber(text)));
}

Box toBox(std::string_view text) {
  const auto n = toNumbers(text, 4);
  const auto whole = [&](int i) { return static_cast<int>(n[i]); };
  // Fractions are cut off here, whereas toWhole() rounds them.
  return {whole(0), whole(1), whole(2), whole(3)};
}

// A box of width 0 counts as empty and adds nothing, wherever it lies. The callers also use this
// as a test: `b` lies within `a`, or is empty, exactly when united(a, b) == a.
Box united(Box a, Box b) {
  if (a.width == 0) return b;
  if (b.width == 0) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
          std::max(a.y + a.height, b.y + b.height) - y};
}

/// What an attribute such as `repeat="9:8 10:8"` or `empty="7"` says of frame `number`.
std::optional<std::string> entryFor(pugi::xml_attribute list, std::size_t number) {
  for (const std::string& entry : split(list.value())) {
    const auto words = split(entry, ":");
    // The first match wins. For frame 9, "9:8" gives "8"; a bare "7" gives frame 7 its own number,
    // which is enough where only the presence of an entry counts.
    if (words.at(0) == "all" || words[0] == std::to_string(number)) return words.back();
  }
  return std::nullopt;
}

/// Widens one axis of a picture about its middle to the length that `track` asks for. A length
/// that the picture already passes, or that its frame cannot hold, is a mistake in the drawing.
void widen(int& start, int& length, int limit, pugi::xml_attribute track, double time,
           const std::string& name) {
  if (!track) return;
  const int wanted = toWhole(Track(track.value(), Ease::smooth, true).at(time));
  if (wanted < length || wanted > limit) {
    throw std::runtime_error(std::string(track.name()) + " asks " + std::to_string(wanted) +
                             " of " + name + ", whose picture is " + std::to_string(length) +
                             " in a frame of " + std::to_string(limit));
  }
  // A picture from 10 to 30 widened to 30 runs from 5 to 35. One from 3 to 23 would begin at -2
  // and is moved to 0, where it still covers the picture. The check above keeps `limit - wanted`
  // from being negative, which std::clamp requires.
  start = std::clamp(start - (wanted - length) / 2, 0, limit - wanted);
  length = wanted;
}

/// The part of a rendered frame that is stored.
Box trimmed(const Raster& frame, pugi::xml_node sheet, double time, const std::string& name) {
  Box picture = frame.inked();
  if (picture.width == 0) throw std::runtime_error(name + " shows nothing");
  widen(picture.x, picture.width, frame.width(), sheet.attribute("least-width"), time, name);
  widen(picture.y, picture.height, frame.height(), sheet.attribute("least-height"), time, name);
  if (sheet.attribute("crop").empty()) return picture;
  // With a crop, frames share one box whatever they show. The picture is tested after widening, so
  // the least sizes have to fit in the crop too.
  const Box crop = toBox(sheet.attribute("crop").value());
  if (united(crop, picture) != crop) throw std::runtime_error(name + " leaves its crop");
  return crop;
}

}  // namespace

std::vector<std::string> frameNames(std::string_view pattern) {
  std::vector<std::string> names;
  for (const std::string& word : split(pattern)) {
    const std::size_t open = word.find('{');
    const std::size_t close = word.find('}');
    if (open == std::string::npos || close == std::string::npos) {
      names.push_back(word);
      continue;
    }
    std::size_t digits = 0;
    for (const std::string& run : split(word.substr(open + 1, close - open - 1), ",")) {
      const auto bounds = split(run, ".");
      // "00..4..2" splits at the dots into 00, 4 and 2, since empty pieces are dropped. The width
      // of the first number holds for the later runs in the same braces.
      if (digits == 0) digits = bounds.at(0).size();
      const int last = toWhole(bounds.at(bounds.size() > 1 ? 1 : 0));
      const int step = bounds.size() > 2 ? std::max(toWhole(bounds[2]), 1) : 1;
      for (int number = toWhole(bounds[0]); number <= last; number += step) {
        std::string text = std::to_string(number);
        // The inner minimum keeps the unsigned difference from wrapping round: 100 at a width of 2
        // gets no zeros.
        text.insert(0, digits - std::min(digits, text.size()), '0');
        names.push_back(word.substr(0, open) + text + word.substr(close + 1));
      }
    }
  }
  // Frame numbers and times follow this order, not the written one. Sorting also puts equal names
  // side by side, where adjacent_find can see them.
  std::ranges::sort(names);
  if (names.empty() || std::ranges::adjacent_find(names) != names.end()) {
    throw std::runtime_error("<sheet> needs frames, each with a name of its own");
  }
  return names;
}

Sheet::Sheet(Drawing& drawing, bool hasTwin) {
  const pugi::xml_node sheet = drawing.root().child("metadata").child("sheet");
  const auto names = frameNames(sheet.attribute("frames").value());
  const double period = sheet.attribute("period").as_double(static_cast<double>(names.size()));
  const Box whole{0, 0, drawing.width(), drawing.height()};

  for (const std::string& name : names) {
    const std::size_t number = _frames.size() + 1;
    Frame frame{name, whole, {}, {}, {}, _frames.size()};
    // Eight frames without a `period` fall at 0, 0.125 and so on up to 0.875. The moment 1 is left
    // out, as in a loop it would show the first frame again.
    const double time = static_cast<double>(number - 1) / period;

    if (const auto size = entryFor(sheet.attribute("speck"), number)) {
      const int side = sheet.attribute("speck-frame").as_int();
      if (side > 0) frame.source = {0, 0, side, side};
      // Nothing is rendered for a speck, so its place in the sheet stays transparent. Size 2 in a
      // frame of 64 gives {1, 61, 2, 2}, one pixel clear of the left and bottom edges.
      frame.picture = {1, frame.source.height - 1 - toWhole(*size), toWhole(*size), toWhole(*size)};
    } else if (const auto repeat = entryFor(sheet.attribute("repeat"), number)) {
      // Attributes count frames from 1, the vector from 0. A repeat of 0 wraps to a huge index and
      // is refused below, like a later frame.
      const auto original = static_cast<std::size_t>(toWhole(*repeat) - 1);
      if (original >= _frames.size()) throw std::runtime_error(name + " repeats a later frame");
      // Takes the original's own original, so a repeat of a repeat still points to the frame that
      // holds the pixels.
      frame.original = _frames[original].original;
      frame.picture = _frames[original].picture;
      frame.picture.y += toWhole(entryFor(sheet.attribute("lower"), number).value_or("0"));
    } else if (!entryFor(sheet.attribute("empty"), number)) {
      const std::string svg = drawing.posed(time);
      frame.rasters.emplace_back(whole.width, whole.height, svg);
      if (hasTwin) frame.rasters.emplace_back(whole.width * 2, whole.height * 2, svg);
      frame.picture = trimmed(frame.rasters[0], sheet, time, name);
      // Trimming has run even so, and an untrimmed frame that shows nothing is still an error.
      if (entryFor(sheet.attribute("untrimmed"), number)) frame.picture = whole;
    }
    if (united(frame.source, frame.picture) != frame.source) {
      throw std::runtime_error(name + " leaves its frame");
    }
    _frames.push_back(std::move(frame));
  }
  pack();
}

/// Shelves in frame order: the pictures of one animation are too alike for anything to gain more.
void Sheet::pack() {
  double area = 0;
  int shelfWidth = 0;
  for (const Frame& frame : _frames) {
    area += (frame.picture.width + gutter) * (frame.picture.height + gutter);
    shelfWidth = std::max(shelfWidth, frame.picture.width + 2 * gutter);
  }
  // Aims at a sheet that is nearly square. Four pictures of 98 by 98 take 100 by 100 each with
  // their gutter: the root of 40000 is 200, so shelves are 220 wide, hold two pictures each, and
  // the sheet becomes 202 by 202.
  shelfWidth = std::max(shelfWidth, static_cast<int>(std::sqrt(area) * 1.1));

  int x = gutter;
  int y = gutter;
  _size = {0, 0, gutter, gutter};
  for (Frame& frame : _frames) {
    if (&frame != &_frames[frame.original]) {
      // An original comes before its repeats, so its place is already known.
      frame.texture = _frames[frame.original].texture;
    } else if (frame.picture.width > 0) {
      if (x + frame.picture.width + gutter > shelfWidth) {
        x = gutter;
        // The height so far includes a gutter below the tallest picture, so the new shelf touches
        // none above it.
        y = _size.height;
      }
      frame.texture = {x, y, frame.picture.width, frame.picture.height};
      x += frame.picture.width + gutter;
      _size = united(_size, {0, 0, x, y + frame.picture.height + gutter});
    }
  }
}

Raster Sheet::image(int density) const {
  Raster image(_size.width * density, _size.height * density);
  for (const Frame& frame : _frames) {
    if (frame.rasters.empty()) continue;
    // Density 2 needs the twin rasters, which exist only if the constructor was told to make them.
    image.paint(frame.rasters[density - 1], frame.picture.times(density),
                frame.texture.times(density));
  }
  return image;
}

std::string Sheet::table() const {
  using Json = nlohmann::ordered_json;
  const auto rect = [](Box box) {
    return Json{{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
  };
  std::string text = "{\"frames\": [";
  for (const Frame& frame : _frames) {
    const Json record{
        {"name", frame.name},
        {"spriteColorRect", rect(frame.picture)},
        {"textureRect", rect(frame.texture)},
        {"spriteSourceSize", {{"width", frame.source.width}, {"height", frame.source.height}}},
        {"spriteTrimmed", frame.picture != frame.source},
        {"textureRotated", false}};
    text += (&frame == &_frames.front() ? "\n" : ",\n") + record.dump();
  }
  return text + "\n]}\n";
}

Raster Sheet::contactSheet() const {
  constexpr int pageWidth = 1800;
  constexpr int captionHeight = 16;
  const Box source = _frames.front().source;
  // Starting from a small box at the centre keeps the window from being empty. It grows to hold
  // the rendered pictures, and since all cells share it, movement between frames stays visible.
  Box window{source.width / 2 - 2, source.height / 2 - 2, 4, 4};
  for (const Frame& frame : _frames) {
    if (!_frames[frame.original].rasters.empty()) window = united(window, frame.picture);
  }
  const int zoom = window.width < 150 ? 2 : 1;
  const Box cell{0, 0, std::max(window.width * zoom + 4, 84), window.height * zoom + captionHeight};
  const int count = static_cast<int>(_frames.size());
  // A window of 100 by 120 is doubled, so a cell is 204 by 256 and 8 fit across. Twenty frames
  // then need (20 + 7) / 8 = 3 rows. The clamp needs at least one frame, which frameNames()
  // ensures.
  const int columns = std::clamp(pageWidth / cell.width, 1, count);
  Raster page(columns * cell.width, (count + columns - 1) / columns * cell.height);
  page.fill({0, 0, page.width(), page.height()}, 0.2, 0.22, 0.27);

  for (int i = 0; i < count; ++i) {
    const Frame& frame = _frames[i];
    const Frame& original = _frames[frame.original];
    const int left = i % columns * cell.width;
    const int top = i / columns * cell.height;
    const auto onPage = [&](Box box) {
      return Box{left + (box.x - window.x) * zoom, top + (box.y - window.y) * zoom,
                 box.width * zoom, box.height * zoom};
    };
    page.fill(onPage(window), 0.5, 0.62, 0.7);
    page.fill(onPage({window.x, source.height / 2, window.width, 1}), 1, 1, 1, 0.3);
    page.fill(onPage({source.width / 2, window.y, 1, window.height}), 1, 1, 1, 0.3);
    if (!original.rasters.empty()) {
      const int density = static_cast<int>(original.rasters.size());
      // The pixels come from the original's box but go to this frame's own, which `lower` may have
      // moved. The last raster is the densest.
      page.paint(original.rasters.back(), original.picture.times(density), onPage(frame.picture));
    }
    page.caption(std::to_string(i + 1) + ": " + std::to_string(frame.picture.width) + 'x' +
                     std::to_string(frame.picture.height),
                 left + 2, top + cell.height - 4);
  }
  return page;
}

}  // namespace tumbra::bake
