/*
 * Reads names and base classes from the run-time type information of the Itanium C++ ABI, and
 * walks the bases recursively to find the path to an ancestor.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <span>

namespace engine {
namespace {

std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
  // A plain single base has its own kind of type information; other forms of inheritance list
  // their bases in an array. A class without bases matches neither.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
  std::vector<const std::type_info*> bases;
  if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (const auto& base : std::span(multiple->__base_info, multiple->__base_count)) bases.push_back(base.__base_type);
  }
  return bases;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; on failure it returns null and the raw name
  // is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first "<" ignores namespaces in template arguments: "a::List<b::Item>"
  // gives "List<b::Item>".
  const size_t separator = name.rfind("::", name.find('<'));
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

std::vector<const std::type_info*> Lineage(const std::type_info& type, const std::type_info& ancestor) {
  for (const std::type_info* base : DirectBases(type)) {
    std::vector<const std::type_info*> lineage = Lineage(*base, ancestor);
    // An empty result also comes back when the base is the ancestor itself. For C from B from A, B
    // gives {B} and C gives {C, B}.
    if (lineage.empty() && *base != ancestor) continue;
    lineage.insert(lineage.begin(), &type);
    return lineage;
  }
  return {};
}

}  // namespace engine
