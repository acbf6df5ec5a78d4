#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "bake/clip.hpp"

namespace tumbra::bake {

/// An SVG file joined with every file that it uses, ready to be posed at any moment.
class Drawing {
 public:
  /// `art` is the folder that holds style.css and clips/. Throws when a source is bad.
  Drawing(const std::filesystem::path& file, std::filesystem::path art);

  [[nodiscard]] pugi::xml_node root() const { return _document.document_element(); }
  [[nodiscard]] int width() const { return root().attribute("width").as_int(); }
  [[nodiscard]] int height() const { return root().attribute("height").as_int(); }

  /// One self-contained SVG text, with every clip played to `time`.
  [[nodiscard]] std::string posed(double time);

 private:
  /// Copies `file` into the library, once, and returns the prefix that its ids have there.
  std::string import(const std::filesystem::path& file);

  /// Gives the ids under `element` their prefix, and points its references into this document.
  void link(pugi::xml_node element, const std::filesystem::path& file, const std::string& prefix);
  std::string linked(pugi::xml_attribute attribute, const std::filesystem::path& file,
                     const std::string& prefix);

  /// Replaces each `<use>` by a copy of what it shows, since each copy may be posed differently.
  void expand(pugi::xml_node element, int depth);

  void pose(pugi::xml_node element, double time);
  const Clip& clip(const std::string& name);

  std::filesystem::path _art;
  pugi::xml_document _document;
  pugi::xml_document _library;
  std::map<std::filesystem::path, std::string> _prefixes;
  std::map<std::string, pugi::xml_node> _elements;
  std::map<std::string, std::string> _references;  ///< Each id asked for, and by which words.
  std::map<std::string, Clip> _clips;
};

}  // namespace tumbra::bake
