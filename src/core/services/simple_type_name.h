#pragma once
#include <string>
#include <typeinfo>

// The unqualified name of a class as its source spells it, without namespaces or template arguments
// ("AudioManager" for ::AudioManager, "DeviceManager" for Device::DeviceManager).
std::string SimpleTypeName(const std::type_info& type);
