#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace widgets::ScreenStack {

/// The type's full name, by which `FindType` knows it from now on.
std::string RegisterType(const std::type_info& type);
/// Null for a name that was never registered.
const std::type_info* FindType(const std::string& name);
/// True for `base` itself too.
bool IsKindOf(const std::type_info& type, const std::type_info& base);

/// A type, kept as its name.
struct TypeCatcher {
  std::string typePath;

  template <class T>
  static TypeCatcher Of() {
    return {RegisterType(typeid(T))};
  }

  const std::type_info* Type() const { return FindType(typePath); }
};

/// Tells an authoring tool which types a `TypeCatcher` may pick.
struct TypeFilterAttribute {
  std::vector<const std::type_info*> types;
};

}  // namespace widgets::ScreenStack
