#include "engine/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  const size_t separator = name.rfind("::", name.find('<'));
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace engine
