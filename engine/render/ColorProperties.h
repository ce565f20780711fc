#pragma once
// Registers "color.r", "color.g", "color.b" and "color.a" as animatable floats of any type with
// color() and SetColor(Color).
#include "engine/core/TypeRegistry.h"

namespace engine {

template <class T>
void DescribeColorChannels(TypeBuilder<T>& b) {
  auto channel = [&b](const char* name, float Color::*member) {
    b.FloatProperty(
        std::string("color.") + name, [member](T& t) { return t.color().*member; },
        [member](T& t, float v) {
          Color c = t.color();
          c.*member = v;
          t.SetColor(c);
        });
  };
  channel("r", &Color::r);
  channel("g", &Color::g);
  channel("b", &Color::b);
  channel("a", &Color::a);
}

}  // namespace engine
