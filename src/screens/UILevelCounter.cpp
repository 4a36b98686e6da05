/*
 * Writes the current level's number into a label each time its handler is called; nothing here
 * watches for a level change.
 */
#include "screens/UILevelCounter.h"

#include "core/StorageManager.h"
#include "platform/reflect/Reflector.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace splashrun {
using namespace engine;

REGISTER_COMPONENT(UILevelCounter);

void UILevelCounter::Reflect(Reflector<UILevelCounter>& r) {
    r.Field("lvlText", &UILevelCounter::lvlText);
    r.Handler("RenewLvlTextInf", &UILevelCounter::RenewLvlTextInf);
}

void UILevelCounter::RenewLvlTextInf() {
    Text* label = lvlText.Get();
    const StorageManager* storage = StorageManager::Instance();
    // The number shown is one above the stored index, so index 4 reads "Level 5".
    if (label && storage) label->text = fmt::format("Level {}", StorageManager::SaturatingAdd(storage->CurrentLevelIndex(), 1));
}

}  // namespace splashrun
