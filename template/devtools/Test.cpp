/*
 * Opens the guide box on request and keeps no state.
 */
#include "template/devtools/Test.h"

#include "screens/home/GuideBox.h"

namespace Ostrel::Test {

void Test::Generate() {
    Box::GuideBox::Create();
}

}  // namespace Ostrel::Test
