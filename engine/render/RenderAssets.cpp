/*
 * Turns asset paths into textures, sprites and fonts for the AssetStore, through one loader
 * function per type. A sprite asks the store for its texture, so its picture passes through the
 * texture loader, with the same checks and the same late decoding. Failures end in a placeholder
 * or the default font.
 */
#include "engine/render/RenderAssets.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/PictureDecoders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// The JSON form of a sprite. The rect is a vector so that LoadSprite can tell an empty one,
// meaning the whole picture, from one with the wrong number of entries.
struct SpriteDescriptor {
  std::string texture;
  std::vector<int> rect;  // x, y, w, h
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  static void Describe(StructBuilder<SpriteDescriptor>& b) {
    b.Field("texture", &SpriteDescriptor::texture);
    b.Field("rect", &SpriteDescriptor::rect);
    b.Field("pivot", &SpriteDescriptor::pivot);
    b.Field("pixelsPerUnit", &SpriteDescriptor::pixelsPerUnit);
  }
};

// The size test must come first: for a shorter path the unsigned subtraction would wrap and substr
// would throw. Case counts, so "hero.JSON" does not end with ".json".
bool EndsWith(const std::string& s, const char* suffix) {
  std::string_view sv(s), suf(suffix);
  return sv.size() >= suf.size() && sv.substr(sv.size() - suf.size()) == suf;
}

// The file is read and its layout checked now, so a file that is missing or not a PNG is
// reported at once; the pixels are decoded later, unless the store wants everything finished.
std::shared_ptr<Texture> LoadTexture(AssetStore& store, const std::string& path) {
  std::string full, error;
  // Shared because the decode callback below keeps its own reference, which holds the file's bytes
  // after this function returns.
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  int width = 0, height = 0;
  // Each step uses what the one before filled in, and the first to fail stops the chain with its
  // reason in error.
  if (!store.Locate(path, full, error) || !ReadFileBytes(full, *bytes, error) ||
      !ReadPngSize(bytes->data(), bytes->size(), width, height, error)) {
    Log::Error("Cannot load picture " + path + ": " + error);
    return Texture::Placeholder(path);
  }
  if (store.finishOnLoad()) {
    Image image;
    if (!DecodeCheckedPng(bytes->data(), bytes->size(), image, error)) {
      Log::Error("Cannot load picture " + path + ": " + error);
      return Texture::Placeholder(path);
    }
    return std::make_shared<Texture>(path, std::move(image));
  }
  // The size read from the file is passed in now, so a sprite can work out its rect before any
  // pixels exist.
  auto texture =
      std::make_shared<Texture>(path, width, height, [bytes](Image& out, std::string& why) {
        return DecodeCheckedPng(bytes->data(), bytes->size(), out, why);
      });
  PictureDecoders::Submit(texture);
  return texture;
}

std::shared_ptr<Sprite> WholePicture(AssetStore& store, const std::string& texturePath,
                                     const std::string& name) {
  std::shared_ptr<Texture> texture = store.Load<Texture>(texturePath);
  if (!texture || texture->refusedAtLoad()) return Sprite::Placeholder(name);
  return std::make_shared<Sprite>(texture, IntRect{0, 0, texture->width(), texture->height()},
                                  Vec2{0.5f, 0.5f}, 100.0f, name);
}

std::shared_ptr<Sprite> LoadSprite(AssetStore& store, const std::string& path) {
  // Any other ending is taken as a picture, which becomes a sprite covering all of it, named by
  // its path.
  if (!EndsWith(path, ".json")) return WholePicture(store, path, path);
  Json json;
  if (!ReadJsonAsset(store, path, json, "sprite")) return Sprite::Placeholder(path);
  LoadContext context(path, &store);
  SpriteDescriptor d;
  FieldCodec<SpriteDescriptor>::Read(json, d, context, "");
  if (d.texture.empty()) {
    context.Error("/texture", "a sprite needs its picture");
    return Sprite::Placeholder(path);
  }
  std::shared_ptr<Texture> texture = store.Load<Texture>(d.texture);
  if (!texture || texture->refusedAtLoad()) return Sprite::Placeholder(path);
  IntRect rect{0, 0, texture->width(), texture->height()};
  if (!d.rect.empty()) {
    // The count is tested first so that the indexing stays in range. In a 64 x 64 picture [32, 0,
    // 32, 64] fits, as 32 + 32 = 64, while [40, 0, 32, 64] reaches 72 and falls back to the whole
    // picture.
    bool inside = d.rect.size() == 4 && d.rect[0] >= 0 && d.rect[1] >= 0 && d.rect[2] > 0 &&
                  d.rect[3] > 0 && d.rect[0] + d.rect[2] <= texture->width() &&
                  d.rect[1] + d.rect[3] <= texture->height();
    if (inside)
      rect = {d.rect[0], d.rect[1], d.rect[2], d.rect[3]};
    else
      context.Error("/rect", "expected [x, y, w, h] inside the " +
                                 std::to_string(texture->width()) + " x " +
                                 std::to_string(texture->height()) + " picture; using all of it");
  }
  // Written as a negated test so that NaN is caught too; "<= 0" would let it through.
  if (!(d.pixelsPerUnit > 0)) {
    context.Error("/pixelsPerUnit", "must be above 0; using 100");
    d.pixelsPerUnit = 100;
  }
  return std::make_shared<Sprite>(texture, rect, d.pivot, d.pixelsPerUnit, path);
}

std::shared_ptr<Font> LoadFont(AssetStore& store, const std::string& path) {
  std::string full, error;
  if (store.Locate(path, full, error))
    if (std::shared_ptr<Font> font = Font::Open(full, error)) return font;
  Log::Error("Cannot load font " + path + ": " + error + "; using the default font");
  return Font::Default();
}
}  // namespace

void RegisterRenderAssetLoaders() {
  AssetStore::RegisterLoader<Texture>(LoadTexture);
  AssetStore::RegisterLoader<Sprite>(LoadSprite);
  AssetStore::RegisterLoader<Font>(LoadFont);
}

}  // namespace engine
