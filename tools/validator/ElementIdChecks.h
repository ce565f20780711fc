#pragma once
// Mission elements are told apart by their m_UniqueElementID: a whole number above 0, used once
// in a scene. Checked on the document's JSON by field name, whatever the component type, with
// the templates the scene instances counted as part of it.
#include <string>

namespace validator {

class ValidationContext;

void CheckUniqueElementIds(ValidationContext& ctx, const std::string& sceneFile);

}  // namespace validator
