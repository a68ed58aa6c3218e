#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// With its namespaces: "game::DeadUI".
std::string FullTypeName(const std::type_info& type);
/// Without them: "DeadUI".
std::string ShortTypeName(const std::type_info& type);

/// `type`, then each of its bases on the way up to `ancestor`, which is left out. Empty if it does not derive from it.
std::vector<const std::type_info*> Lineage(const std::type_info& type, const std::type_info& ancestor);

}  // namespace engine
