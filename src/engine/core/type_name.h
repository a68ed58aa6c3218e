#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// With its namespaces: "game::DeadUI".
std::string FullTypeName(const std::type_info& type);
/// Without them: "DeadUI".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
