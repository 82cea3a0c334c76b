#include "platform/desktop/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {

void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Opening again what is already open, with no unloading, keeps it for good.
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace platform
