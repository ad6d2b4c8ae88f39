#include "app/App.h"

namespace chalkbloom {

int RunApp(int, char**) { return 1; }

}  // namespace chalkbloom
