// The settings fields of the current check group as the wall's dialogs and the project reader
// reach them, and the deflection switches of a check's parameter record.
#include "tqvsbnw/checkparams.h"
#include "tqvsbnw/resultindex.h"

#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lkomliste.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own annex parameters and an empty check group, reached through the same
// globals as in the program.
class CheckFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedEc5 = activeEc5Nad;
        activeEc5Nad = &ec5;
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
        // Points into the group's own record, so it is valid only until TearDown frees the group.
        data = static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data);
    }
    void TearDown() override
    {
        // The group is freed through the global, so a test that clears the pointer has to put it
        // back first.
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        activeEc5Nad = savedEc5;
    }
    // All addresses start as null, so a field that was not handed out can be recognised
    // afterwards.
    struct Out {
        int *i[4] = {};
        double *d[11] = {};
    };
    Out fetch()
    {
        Out o;
        getCheckParameterFields(&o.i[0], &o.i[1], &o.i[2], &o.i[3], &o.d[0], &o.d[1], &o.d[2],
                                &o.d[3], &o.d[4], &o.d[5], &o.d[6], &o.d[7], &o.d[8], &o.d[9],
                                &o.d[10]);
        return o;
    }
    NadEc5Params *savedEc5 = nullptr;
    NadEc5Params ec5{};
    NachweisGruppeData *data = nullptr;
};

}  // namespace

TEST_F(CheckFields, AddressesOfTheSettingsRecord)
{
    Out o = fetch();
    int *ints[4] = {&data->holzInt[0], &data->holzInt[1], &data->holzInt[2], &data->moreInt};
    // The order is not that of the record: kmod[0] comes between holzDouble[2] and holzDouble[3],
    // and the six moreDouble values close the list. Addresses are compared, not values.
    double *reals[11] = {&data->holzDouble[0], &data->holzDouble[1], &data->holzDouble[2],
                         &data->kmod[0],       &data->holzDouble[3], &data->moreDouble[0],
                         &data->moreDouble[1], &data->moreDouble[2], &data->moreDouble[3],
                         &data->moreDouble[4], &data->moreDouble[5]};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(o.i[k], ints[k]) << k;
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(o.d[k], reals[k]) << k;
    // Written through the addresses, read back through the record.
    *o.i[0] = 2;    // service class 3
    *o.d[4] = 0.8;  // kdef
    // Argument 5 + k belongs to moreDouble[k], so the last one, k = 5, receives 405.
    for (int k = 0; k < 6; ++k)
        *o.d[5 + k] = 400 + k;
    EXPECT_EQ(data->holzInt[0], 2);
    EXPECT_EQ(data->holzDouble[3], 0.8);
    EXPECT_EQ(data->moreDouble[5], 405);
    EXPECT_EQ(data->kmod[1], 0.7);  // not offered, unchanged

    // All arguments null: nothing happens.
    getCheckParameterFields(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(CheckFields, NothingWithoutAnnexGroupOrSettings)
{
    auto untouched = [&](const Out &o) {
        for (int *p : o.i)
            if (p != nullptr)
                return false;
        for (double *p : o.d)
            if (p != nullptr)
                return false;
        return true;
    };
    // One precondition is taken away at a time and put back before the next, so each is shown to
    // be enough on its own to leave the arguments untouched.
    activeEc5Nad = nullptr;
    EXPECT_TRUE(untouched(fetch()));
    activeEc5Nad = &ec5;
    NachweisGruppe *group = Global_NachweisGruppe;
    Global_NachweisGruppe = nullptr;
    EXPECT_TRUE(untouched(fetch()));
    Global_NachweisGruppe = group;
    // The record is only detached, not freed; it is hung back in below so that TearDown gets a
    // complete group.
    void *settings = group->data;
    group->data = nullptr;
    EXPECT_TRUE(untouched(fetch()));
    group->data = settings;
}

TEST(DeflectionSwitches, ReadTheFirstThreeIntegers)
{
    // A new check has its switches off. They are then set one after another, and the next function
    // must still answer 0, which shows that each reads its own integer.
    Nachweis *n = Create_Nachweis(0, 1, 1, "V", 222, nullptr);
    NachweisData *d = Get_Nachweis_Data(n);
    EXPECT_EQ(hasInstDeflectionCheck(d), 0);
    d->ints[0] = 1;
    EXPECT_EQ(hasInstDeflectionCheck(d), 1);
    EXPECT_EQ(hasFinDeflectionCheck(d), 0);
    // Any nonzero value counts as on, and the answer is 1, not the stored 3.
    d->ints[1] = 3;
    EXPECT_EQ(hasFinDeflectionCheck(d), 1);
    // The run makes the w_net,fin part when its switch is on: it is offered like the others.
    EXPECT_EQ(hasNetFinDeflectionCheck(d), 0);
    d->ints[2] = 1;
    EXPECT_EQ(hasNetFinDeflectionCheck(d), 1);
    // Without a record the answer is 0, as for a switch that is off.
    EXPECT_EQ(hasNetFinDeflectionCheck(nullptr), 0);
    EXPECT_EQ(hasInstDeflectionCheck(nullptr), 0);
    Free_Nachweis(n);
}
