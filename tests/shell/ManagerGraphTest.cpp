/*
 * A table of twelve managers and their requirements is loaded into probes, which are then brought
 * up and down through a visit and a reload. Only a few managers are called directly; the others
 * must follow through their requirements, and a string with one letter per manager shows the
 * result after each step.
 */
#include "shell/managers/Managers.h"
#include "support/GameTest.h"

namespace zanderly::shell {
namespace {

using namespace ManagerEnum;

// A requirement: the manager with this id must have reached at least the given state, which is
// initialised unless stated otherwise.
struct Need {
    std::string_view id;
    ManagerBase::State state = ManagerBase::INIT_STATE;
};

struct Row {
    std::string_view id;
    std::vector<Need> toInitialize;
    std::vector<Need> toRegister;
};

constexpr auto kRegistered = ManagerBase::REGISTER_STATE;

// The order of the rows fixes the order of the letters in states(), so moving a row means changing
// the expected strings. VILLAGE and EXPANSIONS need each other, but in different states, so the
// circle can be resolved.
const Row kGraph[] = {
    {TILE_MAP, {}, {{VILLAGE}}},
    {STASH, {{OBJECTS}}, {}},
    {CLIENT_ACTIONS, {}, {}},
    {OBJECTS, {}, {}},
    {OWNERSHIPS, {{OBJECTS}}, {{VILLAGE, kRegistered}}},
    {CATEGORIES, {}, {{VILLAGE, kRegistered}}},
    {EXPANSIONS, {{VILLAGE}}, {{EXPANSIONS}}},
    {VILLAGE,
     {{TILE_MAP}, {STASH}, {OBJECTS}, {CLIENT_ACTIONS}, {CATEGORIES}, {REMOVALS}, {OWNERSHIPS}},
     {{EXPANSIONS, kRegistered}}},
    {MACROS, {{VILLAGE, kRegistered}}, {{MACROS}}},
    {TUTORIAL, {}, {{VILLAGE, kRegistered}, {MACROS, kRegistered}}},
    {SHOW_ME, {{CATEGORIES}}, {}},
    {REMOVALS, {{CATEGORIES}}, {{MACROS, kRegistered}, {VILLAGE, kRegistered}}},
};

/// Checks that it is never brought up twice running.
class Probe : public ManagerBase {
public:
    explicit Probe(const Row& row) : ManagerBase(row.id) {
        for (const Need& need : row.toInitialize)
            addInitializationRequirement(need.id, need.state);
        for (const Need& need : row.toRegister)
            addRegisterRequirement(need.id, need.state);
    }

private:
    // The hook runs before the base class counts the manager as initialised, so a second run
    // without a shutdown between them would be noticed here.
    void abstractInitialize() override { EXPECT_FALSE(initialized()) << managerId(); }
    void abstractRegister() override { EXPECT_FALSE(registered()) << managerId(); }
};

class ManagerGraphTest : public GameTest {
protected:
    ManagerGraphTest() {
        // The new set is made current before the probes are built, and the probes are later looked
        // up in it.
        Managers::setCurrent(make<Managers>());
        for (const Row& row : kGraph)
            probes.push_back(make<Probe>(row));
    }

    static ManagerBase& manager(std::string_view id) { return Managers::current()->getManager(id); }

    /// In the table's order: "R" registered, "i" only initialised, "-" down.
    std::string states() const {
        std::string letters;
        for (const Ref<Probe>& probe : probes)
            letters += probe->registered() ? 'R' : probe->initialized() ? 'i' : '-';
        return letters;
    }

    // Undoes the two states in reverse order, registration first.
    static void leaveVillage() {
        manager(VILLAGE).unregisterManager();
        manager(VILLAGE).uninitialize();
    }

    std::vector<Ref<Probe>> probes;
};

TEST_F(ManagerGraphTest, TwelveManagersGoThroughAVisitAndAReload) {
    // The second round must give the same strings, which shows that the first left nothing behind.
    for (int load = 0; load < 2; ++load) {
        for (const std::string_view id : {TILE_MAP, CATEGORIES, TUTORIAL})
            manager(id).initialize();
        // SHOW_ME and REMOVALS, the last two letters, were not called: they need only CATEGORIES
        // and follow it.
        EXPECT_EQ(states(), "i----i---iii");
        manager(VILLAGE).initialize();
        // The four that stay at "i" are those with no requirement for registering: STASH,
        // CLIENT_ACTIONS, OBJECTS and SHOW_ME.
        EXPECT_EQ(states(), "RiiiRRRRRRiR");

        leaveVillage();
        // EXPANSIONS and MACROS go down with VILLAGE, as they need it to initialise; the rest fall
        // back to initialised at most.
        EXPECT_EQ(states(), "iiiiii---iii");
        manager(VILLAGE).initialize();
        EXPECT_EQ(states(), "RiiiRRRRRRiR");

        leaveVillage();
        for (const std::string_view id : {CATEGORIES, TILE_MAP, TUTORIAL})
            manager(id).uninitialize();
        EXPECT_EQ(states(), "------------");
    }
}

} // namespace
} // namespace zanderly::shell
