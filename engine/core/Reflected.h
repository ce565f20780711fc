#pragma once
// The base of every type the registry can create by name and call operations on: components,
// state behaviours and other authored objects.

namespace engine {

class Reflected {
 public:
  virtual ~Reflected() = default;
};

}  // namespace engine
