/*
 * Checks that the shared data object carries the product name and edition.
 */
#include "TestEnv.h"
#include "core/cData.h"
#include "core/SharedObjects.h"

TEST_F(CoreTest, EditionIsFilled) { EXPECT_EQ(gData->ProdName(), "Loomwell 6.0"); }
