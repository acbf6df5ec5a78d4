#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tumbra::bake {

enum class Ease { smooth, linear, step };

/// One value that changes over a clip: a number, or a text with numbers in it, such as a path.
class Track {
 public:
  /// `keys` stand apart by blanks or, if there is one, by semicolons. They are spread evenly over
  /// the clip unless each begins with its time ("0.25:40"). A loop's last key leads to its first.
  Track(std::string_view keys, Ease ease, bool loops);

  /// The value at `time`, which runs from 0 to 1 over the clip.
  [[nodiscard]] std::string at(double time) const;

 private:
  struct Key {
    double time = 0;
    std::vector<double> numbers;
  };

  /// Key number `index`, carried on past both ends of the track.
  [[nodiscard]] Key key(int index) const;

  std::vector<std::string> _between;  ///< The text before each number, and after the last.
  std::vector<Key> _keys;
  Ease _ease;
  bool _loops;
};

/// A motion: tracks that turn, move, scale or reshape the joints of a drawing.
class Clip {
 public:
  /// Reads a `<clip>` element and its `<joint>` children.
  explicit Clip(pugi::xml_node clip);

  /// Reads a fixed pose, written as "head rotate=10 y=2; grin opacity=1".
  explicit Clip(std::string_view pose);

  /// Poses the joints under `figure`, but none inside a part that has a clip of its own.
  void apply(pugi::xml_node figure, double time) const;

 private:
  struct Motion {
    std::vector<std::string> joints;
    double shift = 0;
    std::vector<std::pair<std::string, Track>> tracks;
  };

  static void move(pugi::xml_node joint, const Motion& motion, double time);

  std::vector<Motion> _motions;
};

/// Sets an attribute, whether or not the element has it yet.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace tumbra::bake
