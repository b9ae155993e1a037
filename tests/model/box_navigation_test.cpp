/*
 * Drives the keyboard handler over a small tree of boxes and checks which box ends up selected and
 * whether the key counts as handled. Press looks up the starting box by name, passes the pointer
 * by reference to the handler and names the box it then points at, so tests read as moves between
 * names. The fixture's tree and mutex are shared by its tests' calls, and one test holds that
 * mutex to show that a move in another thread waits. The last test checks the flat, indented list
 * made from a tree.
 */
#include "box_test_trees.h"

#include "model/box/box_navigation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <unistd.h>

using namespace boxtest;

namespace {

// sitemain: g (a, b), c, h (d).
class NavigationTest : public testing::Test
{
protected:
    // g lays its leaves side by side, 50 + 50 = 100 wide, and the root stacks 40 + 30 + 30 = 100
    // high. Linking comes last because children are stored by value, so their addresses are
    // settled only once the tree is in m_root.
    void SetUp() override
    {
        m_root = Group("sitemain", true, 100, 100,
            { Group("g", false, 100, 40, { Leaf("a", 50, 40), Leaf("b", 50, 40) }), Leaf("c", 100, 30),
                Group("h", true, 100, 30, { Leaf("d", 100, 30) }) });
        m_root.LinkParents(nullptr);
    }

    // Presses key on the box named `from`; returns the selection's name.
    std::string Press(const std::string& from, LayoutKey key, bool ctrl = false, bool shift = false,
        bool* handled = nullptr)
    {
        CLayoutBox* selected = m_root.FindByName(from);
        // selected is changed in place, while the return value tells only whether the key was
        // consumed; the two are checked separately.
        const bool result = HandleLayoutNavigationKey(key, ctrl, shift, selected, m_lock, &m_root);
        if (handled) {
            *handled = result;
        }
        return selected ? selected->m_strName : "(none)";
    }

    CLayoutBox m_root;
    // Passed to each move; the thread that already owns it may lock it again.
    std::recursive_mutex m_lock;
};

TEST_F(NavigationTest, TabVisitsLeavesInReadingOrder)
{
    EXPECT_EQ(Press("a", LayoutKey::Tab), "b");
    EXPECT_EQ(Press("b", LayoutKey::Tab), "c");
    EXPECT_EQ(Press("c", LayoutKey::Tab), "d");
    EXPECT_EQ(Press("d", LayoutKey::Tab, false, true), "c");
    EXPECT_EQ(Press("c", LayoutKey::Tab, false, true), "b");
    // A selected group is left for the first leaf after it, not one inside.
    EXPECT_EQ(Press("g", LayoutKey::Tab), "c");
    // Going back from a group also skips its own leaves: the leaf before h is c, not d.
    EXPECT_EQ(Press("h", LayoutKey::Tab, false, true), "c");
}

TEST_F(NavigationTest, AtTheEndsTheSelectionStaysAndTheKeyIsHandled)
{
    // Starts false so that a true afterwards must come from the call. A move with nowhere to go
    // still consumes its key.
    bool handled = false;
    EXPECT_EQ(Press("d", LayoutKey::Tab, false, false, &handled), "d");
    EXPECT_TRUE(handled);
    EXPECT_EQ(Press("a", LayoutKey::Tab, false, true), "a");
    EXPECT_EQ(Press("sitemain", LayoutKey::Left, true, false, &handled), "sitemain");
    EXPECT_TRUE(handled);
    EXPECT_EQ(Press("c", LayoutKey::Right, true), "c");
    EXPECT_EQ(Press("a", LayoutKey::Minus), "a");
    EXPECT_EQ(Press("b", LayoutKey::PlusEquals), "b");
}

TEST_F(NavigationTest, KeyTable)
{
    struct Case
    {
        const char* from;
        LayoutKey key;
        bool ctrl;
        const char* to;
        bool handled;
    };
    // Arrows move only together with ctrl, whereas brackets, plus and minus work alone. A bare
    // arrow or an unknown key reports false and leaves the selection unchanged.
    const Case cases[] = {
        { "a", LayoutKey::Left, true, "g", true },
        { "a", LayoutKey::OpenBracket, false, "g", true },
        { "g", LayoutKey::Right, true, "a", true },
        { "g", LayoutKey::CloseBracket, false, "a", true },
        { "c", LayoutKey::Up, true, "g", true },
        { "c", LayoutKey::KeypadMinus, false, "g", true },
        { "c", LayoutKey::Minus, false, "g", true },
        { "c", LayoutKey::Down, true, "h", true },
        { "c", LayoutKey::KeypadPlus, false, "h", true },
        { "c", LayoutKey::PlusEquals, false, "h", true },
        { "c", LayoutKey::Up, false, "c", false },
        { "c", LayoutKey::Down, false, "c", false },
        { "a", LayoutKey::Left, false, "a", false },
        { "g", LayoutKey::Right, false, "g", false },
        { "c", LayoutKey::Other, true, "c", false },
    };
    for (const Case& c : cases) {
        bool handled = false;
        // The starting box and key are added to the message because the rows share one line of
        // code and could not be told apart.
        EXPECT_EQ(Press(c.from, c.key, c.ctrl, false, &handled), c.to) << c.from << " key " << int(c.key);
        EXPECT_EQ(handled, c.handled) << c.from << " key " << int(c.key);
    }
}

TEST_F(NavigationTest, NullSelectionIsLeftAlone)
{
    CLayoutBox* selected = nullptr;
    // Tab counts as handled even with nothing selected, and it does not pick a first box.
    EXPECT_TRUE(HandleLayoutNavigationKey(LayoutKey::Tab, false, false, selected, m_lock, &m_root));
    EXPECT_EQ(selected, nullptr);
    SelectParentBox(selected, m_lock);
    EXPECT_EQ(selected, nullptr);
}

// Whether the thread sleeps in the kernel (on the lock's futex): its state
// in /proc is "S".
bool IsThreadSleeping(pid_t thread)
{
    // If the entry cannot be opened, text stays empty and the result is false, so the caller
    // simply polls again.
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The line reads "id (name) state", and the name may itself contain spaces or brackets. The
    // last ) is therefore the reliable mark, with the state two characters after it.
    const size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
}

// Without a sleep: once the mover has started, the test waits until it
// either finished (the lock was not taken: a failure every time) or sleeps
// on the lock, and only then lets it go.
TEST_F(NavigationTest, MovesWaitForTheLock)
{
    CLayoutBox* selected = m_root.FindByName("a");
    // The mutex is recursive, so a move made in this thread would pass straight through. Only a
    // second thread can show the waiting.
    std::unique_lock<std::recursive_mutex> held(m_lock);
    std::atomic<pid_t> moverThread = 0;
    std::atomic<bool> moved = false;
    std::latch started(1);
    std::thread mover([&] {
        // The kernel's thread id is what /proc uses as folder name. It is stored before the latch
        // opens, so the loop below never polls id 0.
        moverThread = gettid();
        started.count_down();
        SelectNextSiblingBox(selected, m_lock);
        moved = true;
    });
    started.wait();
    while (!moved && !IsThreadSleeping(moverThread)) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(moved) << "the move did not wait for the lock";
    // Reading selected here is free of a race only while held keeps the mover from changing it.
    EXPECT_EQ(selected->m_strName, "a");
    // Must precede the join, or the mover would wait for the lock and this thread for the mover.
    held.unlock();
    mover.join();
    EXPECT_EQ(selected->m_strName, "b");
}

TEST(Outline, LabelsShowTheDepth)
{
    CLayoutBox root = Group("sitemain", true, 10, 10,
        { Leaf("first", 10, 5), Group("second", true, 10, 5, { Leaf("grandchild", 10, 5) }) });
    std::vector<CBoxOutlineEntry> outline;
    root.CollectOutline(outline, 0);
    // Stops the test on a wrong size, since labels has four entries and the loop indexes it by the
    // outline's length.
    ASSERT_EQ(outline.size(), 4u);
    const char* labels[] = { "sitemain", "+ first", "+ second", "+ + grandchild" };
    for (size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].m_strLabel, labels[i]);
    }
    EXPECT_EQ(outline[3].m_strName, "grandchild");
    EXPECT_EQ(outline[3].m_nDepth, 2);
    // The entry points at the box inside the tree, not at a copy, so it is valid only while the
    // tree stays unchanged.
    EXPECT_EQ(outline[3].m_pBox, &root.m_vecChildren[1].m_vecChildren[0]);
}

} // namespace
