#include "gameplay/BodyPartShape.h"

#include "platform/reflect/TypeRegistry.h"

REGISTER_COMPONENT(BodyPartShape);
