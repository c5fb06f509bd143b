#include <cstdio>
#include <exception>

#include "compose/library/Composer.h"
#include "compose/library/Project.h"

int main() try {
    using namespace crumbtrail::compose;
    WriteStages(AllStageNumbers());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
