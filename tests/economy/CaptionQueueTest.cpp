/*
 * Exercises a fixed-size, first-in first-out queue of captions, where a take leaves its slot empty
 * and the next Add closes the gap.
 */
#include "economy/CaptionQueue.h"

#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace splashrun;

namespace {

using CaptionQueueTest = SceneFixture;

TEST_F(CaptionQueueTest, WaitingCaptionsMoveToTheFrontAndComeOutInTheirChestsOrder) {
    Text* captions[3];
    for (Text*& caption : captions) caption = &scene.CreateObject("Caption").Add<Text>();
    CaptionQueue queue;
    queue.Add(captions[0]);
    queue.Add(captions[1]);
    EXPECT_EQ(queue.TakeOldest(), captions[0]);
    EXPECT_EQ(queue.slot(0), nullptr) << "the first slot is emptied";
    queue.Add(captions[2]);
    EXPECT_EQ(queue.slot(0), captions[1]) << "compacted before the new caption is added";
    EXPECT_EQ(queue.slot(1), captions[2]);
    EXPECT_EQ(queue.TakeOldest(), captions[1]);
    // No Add has closed the gap since the last take, so this one has to find its caption beyond an
    // empty front slot.
    EXPECT_EQ(queue.TakeOldest(), captions[2]);
    EXPECT_EQ(queue.TakeOldest(), nullptr);
}

TEST_F(CaptionQueueTest, NineSlotsHoldNineCaptions) {
    CaptionQueue queue;
    for (int i = 0; i < CaptionQueue::SLOTS; ++i) EXPECT_TRUE(queue.Add(&scene.CreateObject("Caption").Add<Text>()));
    // The loop has used every slot, so this Add is the first without room: it returns false and
    // the count stays at SLOTS.
    EXPECT_FALSE(queue.Add(&scene.CreateObject("Caption").Add<Text>()));
    EXPECT_EQ(queue.waiting(), CaptionQueue::SLOTS);
}

}  // namespace
