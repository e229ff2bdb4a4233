// The joint kind (7) and the member kind (2) take their check-type descriptors from the
// installed descriptor callbacks: the joint item for 221, the kind's default item otherwise.
#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/supportkinds.h"

#include <gtest/gtest.h>

TEST(KindDescriptors, JointAndMemberItemsThroughTheInstalledCallbacks)
{
    resetKindFrame();
    resetCheckTypeDescriptors();
    installCheckTypeDescriptorHooks();
    makeCheckTypeDescriptors(7);
    makeCheckTypeDescriptors(2);
    selectSupportKind(7, 1);
    const NachweisTypDescriptor *joint = supportCheckTypeDescriptor(221);
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(joint->callbacks, nullptr);
    EXPECT_EQ(joint->callbacks->checkValues, 32);
    const NachweisTypDescriptor *other = supportCheckTypeDescriptor(222);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->callbacks, jointDefaultItem());
    EXPECT_EQ(jointDefaultItem(), supportDefaultItem());
    // Kind 3 keeps its own descriptors.
    selectSupportKind(3, 1);
    EXPECT_NE(supportCheckTypeDescriptor(221), joint);
    EXPECT_FALSE(supportDescriptorIsVariantB(supportCheckTypeDescriptor(221)));
    // The member kind: 222 its own item with 11 values, any other type without one the default.
    const NachweisTypDescriptor *deflection = memberCheckTypeDescriptor(222);
    ASSERT_NE(deflection, nullptr);
    EXPECT_EQ(deflection->callbacks->checkValues, 11);
    EXPECT_EQ(memberCheckTypeDescriptor(122)->callbacks, memberDefaultItem());
    resetSupportKinds();
    resetCheckTypeDescriptors();
    resetKindFrame();
}
