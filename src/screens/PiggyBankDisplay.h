#pragma once
// The piggy bank's fill on the menu: a bar filled by content / size and
// the label "content/size".
#include "platform/reflect/ReflectorFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace splashrun {
using namespace engine;

class PiggyBankDisplay final : public Component {
public:
    Ref<Image> fill;  // fills horizontally
    Ref<Text> label;

    static void Reflect(Reflector<PiggyBankDisplay>& r);

protected:
    void Update() override;

private:
    int _shownContent = -1;
    int _shownSize = -1;
};

}  // namespace splashrun
