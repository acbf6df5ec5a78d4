/*
 * Animates the parts of an SVG figure. A Track holds keys, which are texts with numbers in them,
 * and at() rebuilds that text with the numbers interpolated for a time; one round of a looping
 * track lasts from 0 to 1. A Clip groups tracks into motions for named joints, read either from
 * XML or from a short pose string. apply() walks the figure, and move() writes the values into a
 * part's transform or its other attributes, which changes the figure in place.
 */
#include "bake/clip.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake/text.hpp"

namespace tumbra::bake {
namespace {

/// Takes the numbers out of `text` and returns what stood around them.
std::vector<std::string> extractNumbers(std::string_view text, std::vector<double>& numbers) {
  // There is one more text than there are numbers: "M10,20" gives 10 and 20 with "M", "," and an
  // empty text around them.
  std::vector<std::string> between(1);
  for (const char* at = text.begin(); at != text.end();) {
    double number = 0;
    // The fixed format leaves exponents unread, so "1e5" is 1, "e" and 5. Words such as "nan"
    // still parse, which is why the number must also be finite.
    const auto [end, error] = std::from_chars(at, text.end(), number, std::chars_format::fixed);
    if (error == std::errc{} && std::isfinite(number)) {
      numbers.push_back(number);
      between.emplace_back();
      at = end;
    } else {
      between.back() += *at++;
    }
  }
  return between;
}

Ease toEase(std::string_view name) {
  if (name == "smooth") return Ease::smooth;
  if (name == "linear") return Ease::linear;
  if (name == "step") return Ease::step;
  throw std::runtime_error("there is no ease \"" + std::string(name) + '"');
}

}  // namespace

Track::Track(std::string_view keys, Ease ease, bool loops) : _ease(ease), _loops(loops) {
  // If there is a semicolon, it alone parts the keys, so that a key can hold several numbers.
  const auto texts = keys.find(';') == std::string_view::npos ? split(keys) : split(keys, ";");
  if (texts.empty()) throw std::runtime_error("a track has no keys");
  // A looping track needs a last span back to its first key: four keys lie at 0, 0.25, 0.5 and
  // 0.75, but at 0, 1/3, 2/3 and 1 without a loop. A single key counts as one span to avoid a
  // division by 0.
  const std::size_t spans = loops ? texts.size() : std::max<std::size_t>(texts.size() - 1, 1);
  for (std::string_view text : texts) {
    Key next{.time = static_cast<double>(_keys.size()) / static_cast<double>(spans), .numbers{}};
    // A key may bring its own time, as in "0.3:10". Those without one keep their even places, so
    // of three looping keys the last, at 2/3, cannot follow one set to 0.9.
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
      next.time = toNumber(text.substr(0, colon));
      text.remove_prefix(colon + 1);
    }
    // The text around the numbers is that of the last key; only the count of numbers is compared.
    _between = extractNumbers(text, next.numbers);
    if (!_keys.empty() &&
        (next.numbers.size() != _keys.back().numbers.size() || next.time <= _keys.back().time)) {
      throw std::runtime_error("the keys \"" + std::string(keys) +
                               "\" differ in their count of numbers, or go back in time");
    }
    _keys.push_back(std::move(next));
  }
}

Track::Key Track::key(int index) const {
  const int count = static_cast<int>(_keys.size());
  // Any index is valid. With four looping keys, -1 is key 3 of the round before, at 0.75 - 1 =
  // -0.25.
  const int inside = _loops ? (index % count + count) % count : std::clamp(index, 0, count - 1);
  Key result = _keys[inside];
  // Without a loop the end keys repeat one unit further out each time, so the times keep rising
  // and no span is 0.
  result.time += _loops ? (index - inside) / count : index - inside;
  return result;
}

std::string Track::at(double time) const {
  time = _loops ? time - std::floor(time) : std::clamp(time, _keys.front().time, _keys.back().time);
  constexpr double rounding = 1e-9;  // A frame that falls on a key takes that key.
  // The search starts before the first key, since a looping track whose first key comes late
  // begins with the last key of the previous round.
  int index = -1;
  while (key(index + 1).time <= time + rounding) ++index;
  const Key before = key(index - 1);
  const Key from = key(index);
  const Key to = key(index + 1);
  const Key after = key(index + 2);
  const double span = to.time - from.time;
  const double s = _ease == Ease::step ? 0 : (time - from.time) / span;

  // A key at which the value turns or rests is met with no speed, so a curve never overshoots.
  const auto slope = [](const Key& a, const Key& b, const Key& c, std::size_t i) {
    const double in = (b.numbers[i] - a.numbers[i]) / (b.time - a.time);
    const double out = (c.numbers[i] - b.numbers[i]) / (c.time - b.time);
    // This is the harmonic mean, which stays near the smaller slope: 2 and 6 give 3.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
  };
  std::string text = _between.front();
  for (std::size_t i = 0; i < from.numbers.size(); ++i) {
    double value = std::lerp(from.numbers[i], to.numbers[i], s);
    if (_ease == Ease::smooth) {
      // This is a cubic Hermite curve. It meets both keys exactly, and with no slope at either end
      // it is a plain smooth step.
      value = std::lerp(from.numbers[i], to.numbers[i], s * s * (3 - 2 * s)) +
              span * s * (1 - s) *
                  ((1 - s) * slope(before, from, to, i) - s * slope(from, to, after, i));
    }
    // In "10-5" only the minus parts the numbers. Once the second turns positive, they would run
    // together without a space.
    if (i > 0 && _between[i].empty()) text += ' ';
    text += std::to_string(value) + _between[i + 1];
  }
  return text;
}

Clip::Clip(pugi::xml_node clip) {
  for (const pugi::xml_node joint : clip.children("joint")) {
    // A joint's own setting wins over that of the clip, and the defaults are a smooth ease and a
    // loop.
    const auto setting = [&](const char* name) {
      return joint.attribute(name).empty() ? clip.attribute(name) : joint.attribute(name);
    };
    // Both settings are read before the attributes are walked, so their place among these does not
    // matter.
    const Ease ease = toEase(setting("ease").as_string("smooth"));
    const bool loops = setting("loop").as_bool(true);
    Motion& motion = _motions.emplace_back();
    for (const pugi::xml_attribute attribute : joint.attributes()) {
      const std::string name = attribute.name();
      if (name == "name") {
        motion.joints = split(attribute.value());
      } else if (name == "shift") {
        motion.shift = toNumber(attribute.value());
      } else if (name != "ease" && name != "loop") {
        motion.tracks.emplace_back(name, Track(attribute.value(), ease, loops));
      }
    }
  }
}

Clip::Clip(std::string_view pose) {
  // In "arm rotate=30; leg x=5" the words without an equals sign name the joints. Each value
  // becomes a track with a single key, which holds at any time.
  for (const std::string& entry : split(pose, ";")) {
    Motion& motion = _motions.emplace_back();
    for (const std::string& word : split(entry)) {
      const std::size_t equals = word.find('=');
      if (equals == std::string::npos) {
        motion.joints.push_back(word);
      } else {
        motion.tracks.emplace_back(word.substr(0, equals),
                                   Track(word.substr(equals + 1), Ease::step, true));
      }
    }
  }
}

void Clip::apply(pugi::xml_node figure, double time) const {
  for (const pugi::xml_node part : figure.children()) {
    const std::string_view joint = part.attribute("data-joint").value();
    // Several motions can name the same joint; they are applied in order, each on top of the
    // transform left by the last.
    for (const Motion& motion : _motions) {
      if (std::ranges::count(motion.joints, joint) > 0) move(part, motion, time + motion.shift);
    }
    // A part with data-clip can itself be moved, but its children are left alone.
    if (!part.attribute("data-clip")) apply(part, time);
  }
}

void Clip::move(pugi::xml_node joint, const Motion& motion, double time) {
  std::map<std::string, double> m{{"x", 0},     {"y", 0},      {"rotate", 0}, {"skew", 0},
                                  {"scale", 1}, {"scaleX", 1}, {"scaleY", 1}};
  for (const auto& [name, track] : motion.tracks) {
    if (m.contains(name)) {
      // These values must each be a single number, whereas a track for another attribute may hold
      // any text.
      m[name] = toNumber(track.at(time));
    } else {
      setAttribute(joint, name.c_str(), track.at(time));
    }
  }
  const auto pivot = toNumbers(joint.attribute("data-pivot").as_string("0 0"), 2);
  const auto pair = [](double x, double y) { return std::to_string(x) + ' ' + std::to_string(y); };
  // A scale of 0 cannot be inverted, which the renderer takes for an error.
  const auto visible = [](double scale) { return std::abs(scale) < 1e-3 ? 1e-3 : scale; };
  // The part turns and scales about its pivot, which itself moves by x and y: with the pivot at
  // 10, 0 and x = 5, that point lands on 15, 0 at any angle. The old transform is kept in front,
  // so applying a clip twice to the same figure adds up.
  setAttribute(joint, "transform",
               std::string(joint.attribute("transform").value()) + " translate(" +
                   pair(pivot[0] + m["x"], pivot[1] + m["y"]) + ") rotate(" +
                   std::to_string(m["rotate"]) + ") skewX(" + std::to_string(m["skew"]) +
                   ") scale(" +
                   pair(visible(m["scale"] * m["scaleX"]), visible(m["scale"] * m["scaleY"])) +
                   ") translate(" + pair(-pivot[0], -pivot[1]) + ')');
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(value.c_str());
}

}  // namespace tumbra::bake
