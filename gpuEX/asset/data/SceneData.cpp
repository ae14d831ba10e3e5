/*
 * Returns a unit to its default state by assigning a fresh value.
 */
#include "gpuEX/asset/data/SceneData.h"

namespace gpuEX::asset::data {

void SceneData::dispose()
{
    *this = SceneData{};
}

}  // namespace gpuEX::asset::data
