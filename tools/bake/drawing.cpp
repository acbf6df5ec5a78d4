/*
 * Joins an SVG drawing with the files it refers to, then writes it out as one SVG text per moment
 * asked for. The constructor loads the drawing, links it, checks the references noted on the way
 * and only then turns `<use>` elements into copies, since copying finds its sources by the ids
 * that linking gave them. Linking and importing call each other, so files pull in further files
 * until none is new. Posing changes a fresh copy of the root each time, while parsed clips are
 * kept between calls.
 */
#include "bake/drawing.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/text.hpp"

namespace tumbra::bake {
namespace {

namespace fs = std::filesystem;

// A `<use>` that lies inside what it shows would be copied without end; this depth stops it.
constexpr int deepestNesting = 200;

void load(pugi::xml_document& document, const fs::path& file) {
  const pugi::xml_parse_result result =
      document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                             std::to_string(result.offset));
  }
}

bool is(pugi::xml_node element, std::string_view name) {
  return element.name() == name;
}

template <class Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
  visit(element);
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) forEachElement(child, visit);
  }
}

/// Swaps the colours that `data-recolor` lists as "#old:#new" pairs, all at once.
void recolor(pugi::xml_node figure) {
  // Each attribute is looked up once, so "#a00:#0a0 #0a0:#a00" exchanges two colours instead of
  // making both the same. Only a whole value in the same spelling matches: neither "#A00" nor a
  // colour inside a `style` list is changed.
  std::map<std::string, std::string> palette;
  for (const std::string& pair : split(figure.attribute("data-recolor").value())) {
    const auto colors = split(pair, ":");
    if (colors.size() != 2) throw std::runtime_error('"' + pair + "\" is not #old:#new");
    palette[colors[0]] = colors[1];
  }
  if (palette.empty()) return;
  forEachElement(figure, [&](pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      if (const auto found = palette.find(attribute.value()); found != palette.end()) {
        attribute.set_value(found->second.c_str());
      }
    }
  });
}

}  // namespace

Drawing::Drawing(const fs::path& file, fs::path art) : _art(std::move(art)) {
  load(_document, file);
  if (width() <= 0 || height() <= 0) throw std::runtime_error("<svg> needs a width and a height");
  // This must stay the first child of its document, as import() and posed() find it by that place.
  pugi::xml_node library = _library.append_child("defs");
  link(root(), file, "");
  for (const auto& [id, words] : _references) {
    if (!_elements.contains(id)) throw std::runtime_error(words + " names nothing");
  }
  expand(root(), 0);

  std::ostringstream style;
  style << std::ifstream(_art / "style.css").rdbuf();
  library.prepend_child("style").text().set(style.str().c_str());
}

std::string Drawing::import(const fs::path& file) {
  // The path is entered before the file is read, so two files that refer to each other end here
  // instead of importing forever. The canonical path makes "a.svg" and "x/../a.svg" one file. The
  // first import is f0, the next f1.
  const auto [entry, isNew] =
      _prefixes.try_emplace(fs::weakly_canonical(file), 'f' + std::to_string(_prefixes.size()));
  if (isNew) {
    pugi::xml_document source;
    load(source, file);
    const pugi::xml_node copy = _library.first_child().append_copy(source.document_element());
    _elements[entry->second] = copy;
    link(copy, file, entry->second + '-');
    // Comes after link(), which would put the prefix before this id as well. The bare prefix is
    // what an href without a `#` part leads to.
    setAttribute(copy, "id", entry->second);
  }
  return entry->second;
}

void Drawing::link(pugi::xml_node element, const fs::path& file, const std::string& prefix) {
  forEachElement(element, [&](pugi::xml_node node) {
    if (is(node, "style")) throw std::runtime_error(file.string() + ": use style.css, not <style>");
    for (pugi::xml_attribute attribute : node.attributes()) {
      if (attribute.name() == std::string_view("xlink:href")) attribute.set_name("href");
      attribute.set_value(linked(attribute, file, prefix).c_str());
    }
    if (const auto id = node.attribute("id")) _elements.try_emplace(id.value(), node);
  });
}

std::string Drawing::linked(pugi::xml_attribute attribute, const fs::path& file,
                            const std::string& prefix) {
  const std::string_view name = attribute.name();
  std::string value = attribute.value();
  const auto refer = [&](const std::string& id) {
    _references[id] = file.string() + ": \"" + value + '"';
    return '#' + id;
  };
  if (name == "id") return prefix + value;
  if (name == "href") {
    // In "body.svg#arm" the hash is at 8, so "body.svg" is imported, say as f1, and the result is
    // "#f1-arm". The path counts from the folder of the file that holds the reference.
    const std::size_t hash = value.find('#');
    if (hash == 0) return refer(prefix + value.substr(1));
    const std::string other = import(file.parent_path() / value.substr(0, hash));
    return refer(hash == std::string::npos ? other : other + '-' + value.substr(hash + 1));
  }
  if (value.starts_with("url(#") && value.ends_with(')'))
    refer(prefix + value.substr(5, value.size() - 6));
  // With the prefix "f0-", "url(#glow)" becomes "url(#f0-glow)", and the clips "wave #blink"
  // become "wave #f0-blink": a name without `#` is a file in clips/ and keeps its name.
  const std::string mark = name == "data-clip" ? "#" : "url(#";
  replaceAll(value, mark, mark + prefix);
  return value;
}

void Drawing::expand(pugi::xml_node element, int depth) {
  if (depth > deepestNesting) throw std::runtime_error("a <use> shows itself");
  if (is(element, "defs") || is(element, "clipPath")) return;
  if (is(element, "use")) {
    const std::string href = element.attribute("href").value();
    if (href.empty()) throw std::runtime_error("a <use> has no href");
    // The copy is made before the element changes, as it may lie inside what it shows.
    pugi::xml_document scratch;
    forEachElement(scratch.append_copy(_elements.at(href.substr(1))),
                   [](pugi::xml_node node) { node.remove_attribute("id"); });
    element.set_name("g");
    // The shift goes last, so it is subject to the element's own transform, as SVG has it:
    // scale(2) with x=5 moves the copy by 10.
    setAttribute(element, "transform",
                 std::string(element.attribute("transform").value()) + " translate(" +
                     element.attribute("x").as_string("0") + ' ' +
                     element.attribute("y").as_string("0") + ')');
    for (const char* name : {"href", "x", "y"}) element.remove_attribute(name);
    element.append_copy(scratch.first_child());
  }
  // The new copy is among these children, so a `<use>` inside it is expanded too. Recolouring
  // waits for them in order to reach the copies, and inner palettes apply before outer ones.
  for (const pugi::xml_node child : element.children()) expand(child, depth + 1);
  recolor(element);
}

std::string Drawing::posed(double time) {
  pugi::xml_document frame;
  pugi::xml_node svg = frame.append_copy(root());
  pose(svg, time);
  svg.append_copy(_library.first_child());
  std::ostringstream text;
  frame.save(text, "", pugi::format_raw);
  return text.str();
}

void Drawing::pose(pugi::xml_node element, double time) {
  if (is(element, "defs")) return;
  // Children receive the changed time, so rates and shifts build up through nesting. At 0.25, a
  // rate of 2 and a shift of 0.5 give 1. With data-at, the time from above no longer counts.
  time =
      element.attribute("data-at").as_double(time) * element.attribute("data-rate").as_double(1) +
      element.attribute("data-shift").as_double(0);
  for (const pugi::xml_node child : element.children()) pose(child, time);
  for (const std::string& name : split(element.attribute("data-clip").value())) {
    clip(name).apply(element, time);
  }
  if (const auto fixed = element.attribute("data-pose")) Clip(fixed.value()).apply(element, time);
}

// The reference stays valid while more clips are added, as a map does not move its elements.
const Clip& Drawing::clip(const std::string& name) {
  if (const auto known = _clips.find(name); known != _clips.end()) return known->second;
  pugi::xml_document file;
  pugi::xml_node source;
  if (!name.starts_with('#')) {
    load(file, _art / "clips" / (name + ".xml"));
    source = file.document_element();
  } else if (const auto found = _elements.find(name.substr(1)); found != _elements.end()) {
    source = found->second;
  }
  // An unknown `#` name leaves `source` null, and a null node has an empty name, so it ends here
  // too.
  if (!is(source, "clip")) throw std::runtime_error("there is no clip \"" + name + '"');
  try {
    return _clips.emplace(name, Clip(source)).first->second;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("clip \"" + name + "\": " + error.what());
  }
}

}  // namespace tumbra::bake
