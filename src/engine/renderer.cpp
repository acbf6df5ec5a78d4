/*
 * Draws a list of items through SDL, to the screen or into a texture. `paint` drops what lies
 * behind the last item that covers the screen, loads the pictures of the rest, turns the items
 * into quads and only then paints them, because preparing a capture calls `paint` again for a
 * texture. Items are laid out in content units, and `_zoom`, the pixels to a unit by the output's
 * height, converts them.
 */
#include "engine/renderer.hpp"

#include <algorithm>

namespace tumbra {
namespace {

std::uint8_t opacityOf(const DrawItem& item) {
  // Half of a full 255 is 127.5 and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::min(item.pose.alpha, 1.0) * item.color.alpha));
}

Rect intersection(Rect a, Rect b) {
  // Rectangles that do not meet give a negative width or height, which the caller has to test for.
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
          std::min(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

void Renderer::draw(const DrawList& list, std::span<const PictureRef> wanted) {
  const SDL_Point before = _output;
  SDL_GetRendererOutputSize(_renderer, &_output.x, &_output.y);
  // Captures are painted at the size of the output, so a new size makes them useless.
  if (_output.x != before.x || _output.y != before.y) _captures.clear();
  _zoom = _output.y / _content.height;
  // A capture's texture goes once nobody holds its screen any more.
  std::erase_if(_captures, [](const auto& entry) { return entry.first.expired(); });
  _textures.sweep();
  if (!wanted.empty()) _textures.loadOnly(wanted);
  paint(list, nullptr);
}

std::span<const DrawItem> Renderer::uncovered(const DrawList& list) {
  const auto fillsScreen = [&](const Pose& pose, Rect bounds) {
    constexpr double slack = 0.01;
    const Rect area{pose.x + bounds.x * pose.xScale, pose.y + bounds.y * pose.yScale,
                    bounds.width * pose.xScale, bounds.height * pose.yScale};
    return pose.rotation == 0 && area.contains({slack, slack}) &&
           area.contains({_content.width - slack, _content.height - slack});
  };
  const auto hidesAll = [&](const DrawItem& item) {
    // The cheap tests come first, before the picture's sheet is asked for.
    if (opacityOf(item) < 255 || !fillsScreen(item.pose, item.bounds)) return false;
    const auto* region = std::get_if<Region>(&item.content);
    // Of the looks without a region only a capture can count as cover; shapes and texts are passed
    // over.
    if (region == nullptr) return std::holds_alternative<Capture>(item.content);
    const Quad quad = prepare(item, *region);
    return quad.isOpaque && fillsScreen(item.pose, quad.bounds);
  };
  const auto cover = std::find_if(list.items.rbegin(), list.items.rend(), hidesAll);
  // The covering item is still drawn: if the item at 3 of five covers the screen, those at 3 and 4
  // remain. Without a cover the whole list does.
  return {cover == list.items.rend() ? list.items.begin() : cover.base() - 1, list.items.end()};
}

void Renderer::paint(const DrawList& list, SDL_Texture* target) {
  const std::span<const DrawItem> items = uncovered(list);
  std::vector<PictureRef> pictures;
  for (const DrawItem& item : items) {
    if (const auto* region = std::get_if<Region>(&item.content))
      pictures.push_back(region->picture);
  }
  _textures.load(pictures);

  // Preparing may draw into textures, so all of it comes before the first stroke here.
  std::vector<Quad> quads;
  quads.reserve(items.size());
  for (const DrawItem& item : items) {
    quads.push_back(
        std::visit(Overloaded{[&](const Shape&) {
                                return Quad{&item, item.bounds};
                              },
                              [&](const auto& content) { return prepare(item, content); }},
                   item.content));
  }

  SDL_SetRenderTarget(_renderer, target);
  // Positions are multiplied by `_zoom` on both axes, and this corrects the width. Content of 320
  // by 480 on an output of 960 by 960 has a zoom of 2 and is stretched by 960 / 320 / 2 = 1.5. It
  // follows the change of target, since SDL's scale changes with that.
  SDL_RenderSetScale(_renderer, static_cast<float>(_output.x / _content.width / _zoom), 1);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  for (const Quad& quad : quads) {
    if (const auto* shape = std::get_if<Shape>(&quad.item->content)) {
      paintShape(*quad.item, shape->cornerRadius);
    } else if (quad.texture != nullptr) {
      paintTexture(quad);
    }
  }
  SDL_SetRenderTarget(_renderer, nullptr);
}

Renderer::Quad Renderer::prepare(const DrawItem& item, const Region& region) {
  Textures::Sheet& sheet = _textures.sheet(region.picture);
  const Rect& stored = sheet.inked;
  // The texture holds only the inked part of the sheet. For a region from 100 to 150 and ink from
  // 110 to 210, the area is 110 to 150: the quad moves right by 10 units, and its source starts at
  // pixel 0.
  const Rect area = intersection(region.area, stored);
  // With no ink in the region the quad gets no texture, and `paint` skips it.
  if (area.width <= 0 || area.height <= 0) return {&item};
  const auto pixels = [&](double units) { return static_cast<int>(units * sheet.density); };
  Quad quad{.item = &item,
            .bounds = {item.bounds.x + area.x - region.area.x,
                       item.bounds.y + area.y - region.area.y, area.width, area.height},
            .texture = sheet.levels.front().get(),
            .source = SDL_Rect{pixels(area.x - stored.x), pixels(area.y - stored.y),
                               pixels(area.width), pixels(area.height)},
            .isOpaque = sheet.isOpaque};

  // A sheet's frames are never reduced, since they would run into one another.
  const double shown = std::max(std::abs(item.pose.xScale), std::abs(item.pose.yScale)) * _zoom;
  if (area == stored && shown > 0 && shown * 2 < sheet.density) {
    // At a density of 2 shown at 0.4 the ratio is 5, whose logarithm of 2.3 gives level 2; level 3
    // is the limit. The condition above ensures at least level 1.
    quad.texture =
        _textures.reduced(sheet, std::min(static_cast<int>(std::log2(sheet.density / shown)), 3));
    // The reduced texture has other pixel sizes, so the whole of it is drawn.
    quad.source.reset();
  }
  return quad;
}

Renderer::Quad Renderer::prepare(const DrawItem& item, const Text& text) {
  // A text that grows is rasterised anew only at each whole scale.
  const double scale = std::abs(item.pose.yScale);
  // At a scale of 1.3 and a zoom of 2 this is 4, so a font size of 20 is rasterised at 80 pixels.
  // The quad's size is divided by the same 4, and painting then scales it by 1.3.
  const double pixelsPerUnit = _zoom * (scale > 1 ? std::ceil(scale) : scale);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
  const Textures::Line& line = _textures.line(text, pixelSize, item.color);
  const Point middle = item.bounds.centre();
  const Size size{line.size.width / pixelsPerUnit, line.size.height / pixelsPerUnit};
  return {
      &item,
      {middle.x - size.width / 2, middle.y - line.middle / pixelsPerUnit, size.width, size.height},
      line.texture.get()};
}

Renderer::Quad Renderer::prepare(const DrawItem& item, const Capture& capture) {
  Texture& texture = _captures[capture.screen];
  if (!texture) {
    texture = _textures.makeTarget(_output.x, _output.y);
    // Done only the first time; later frames reuse the texture. `paint` clears it to solid black
    // first, which is why the quad counts as opaque.
    paint(*capture.screen, texture.get());
  }
  return {.item = &item, .bounds = item.bounds, .texture = texture.get(), .isOpaque = true};
}

void Renderer::paintTexture(const Quad& quad) const {
  const DrawItem& item = *quad.item;
  const Pose& pose = item.pose;
  // SDL turns a texture about the middle of its area, so the middle is what gets placed.
  const Point centre = quad.bounds.centre();
  const Point place = (Point{pose.x, pose.y} +
                       turned({centre.x * pose.xScale, centre.y * pose.yScale}, pose.rotation)) *
                      _zoom;
  const double width = quad.bounds.width * std::abs(pose.xScale) * _zoom;
  const double height = quad.bounds.height * std::abs(pose.yScale) * _zoom;
  // Half the diagonal covers the quad at any rotation: 30 by 40 pixels reach 25. A middle further
  // outside the screen than that shows nothing.
  const double reach = std::hypot(width, height) / 2;
  if (!Rect{-reach, -reach, _content.width * _zoom + 2 * reach, _output.y + 2 * reach}.contains(
          place)) {
    return;
  }
  const SDL_FRect area{static_cast<float>(place.x - width / 2),
                       static_cast<float>(place.y - height / 2), static_cast<float>(width),
                       static_cast<float>(height)};
  // SDL gets positive sizes, so mirroring is passed as a flip.
  const int flip =
      (pose.xScale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (pose.yScale < 0 ? SDL_FLIP_VERTICAL : 0);
  const std::uint8_t opacity = opacityOf(item);
  const bool hidesWhatIsBehind = quad.isOpaque && opacity == 255 && pose.rotation == 0;
  // Textures are shared between items, so blending, tint and opacity are set anew for each quad.
  SDL_SetTextureBlendMode(quad.texture,
                          hidesWhatIsBehind ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // A text was rasterised in its own colour by `prepare` and must not be tinted again.
  const Color tint = std::holds_alternative<Text>(item.content) ? Color{} : item.color;
  SDL_SetTextureColorMod(quad.texture, tint.red, tint.green, tint.blue);
  SDL_SetTextureAlphaMod(quad.texture, opacity);
  SDL_RenderCopyExF(_renderer, quad.texture, quad.source ? &*quad.source : nullptr, &area,
                    pose.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

/// A fan of triangles, with a rim one pixel wide that fades out and so smooths the outline.
void Renderer::paintShape(const DrawItem& item, double cornerRadius) const {
  const Rect& box = item.bounds;
  const Pose& pose = item.pose;
  // At most half the shorter side, so that the arcs do not overlap: a box of 100 by 20 with a
  // radius of 30 gets 10.
  const double radius = std::min({cornerRadius, box.width / 2, box.height / 2});
  // Without a radius each corner is a single point, and the rim has no width.
  const int arcSteps = radius > 0 ? 8 : 0;
  const double rim = radius > 0 ? 0.5 / _zoom : 0;
  const SDL_Color solid{item.color.red, item.color.green, item.color.blue, opacityOf(item)};
  const SDL_Color clear{solid.r, solid.g, solid.b, 0};

  std::vector<SDL_Vertex> vertices;
  const auto add = [&](Point p, SDL_Color color) {
    p = (Point{pose.x, pose.y} + turned({p.x * pose.xScale, p.y * pose.yScale}, pose.rotation)) *
        _zoom;
    vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {}});
  };
  // These are the centres of the arcs. They must come clockwise from the top left, because the
  // first arc turns from left to up and each further one starts 90 degrees on.
  const Polygon corners = tumbra::box(box.x + radius, box.y + radius, box.x + box.width - radius,
                                      box.y + box.height - radius);
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= arcSteps; ++step) {
      const Point outwards = turned({-1, 0}, 90.0 * (corner + 1.0 * step / std::max(arcSteps, 1)));
      // Vertices come in pairs, the solid one at an even index and its clear partner right after
      // it; the loop below relies on that.
      add(corners[corner] + outwards * (radius - rim), solid);
      add(corners[corner] + outwards * (radius + rim), clear);
    }
  }
  std::vector<int> triangles;
  const int count = static_cast<int>(vertices.size());
  for (int inner = 0; inner < count; inner += 2) {
    const int next = (inner + 2) % count;
    // The fan starts at vertex 0, so the two edges that touch it are left out. A plain rectangle
    // has 8 vertices and gets two triangles.
    if (inner > 0 && next > 0) triangles.insert(triangles.end(), {0, inner, next});
    if (rim > 0) {
      // Two triangles join this pair to the next, and the remainder above closes the ring from the
      // last pair to the first.
      triangles.insert(triangles.end(), {inner, inner + 1, next, next, inner + 1, next + 1});
    }
  }
  SDL_RenderGeometry(_renderer, nullptr, vertices.data(), count, triangles.data(),
                     static_cast<int>(triangles.size()));
}

}  // namespace tumbra
