/*
 * Saves values under names into a form and checks that the form's digest changes with the name,
 * type, shape or bytes of what was saved, but not with the memory it came from.
 */
#include <ZEDozeva/Variables/Support/HVSavedForm.h>

#include "Helpers/Arrays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

using namespace HVDetail;

namespace {

Digest::Value DigestOfSaves(const std::function<void(SavedForm &)> &saves)
{
    SavedForm form;
    saves(form);
    return DigestOf(form);
}

TEST(SavedForm, ItsDigestTellsApartNamesTypesShapesAndBytes)
{
    const HVIntArray ints = Counting<int>(3, 4);
    HVMutableFloatArray sameBits(3, 4);
    std::memcpy(sameBits.begin(), ints.begin(), ints.Length() * sizeof(int));
    HVMutableIntArray reshaped(4, 3), changed = ints.Copy();
    std::copy(ints.begin(), ints.end(), reshaped.begin());
    changed(11) += 1;
    // The same 48 bytes as the integers, but as text; sameBits holds them as floats.
    const std::string text(reinterpret_cast<const char *>(ints.begin()), 4 * ints.Length());

    // "b" under "_a" and "" under "_ab" spell the same letters when name and value are run
    // together, so the digest has to keep the two apart.
    const std::function<void(SavedForm &)> forms[] = {
        [&](SavedForm &form) { form.Save(ints, "_P"); },
        [&](SavedForm &form) { form.Save(sameBits, "_P"); },
        [&](SavedForm &form) { form.Save(reshaped, "_P"); },
        [&](SavedForm &form) { form.Save(changed, "_P"); },
        [&](SavedForm &form) { form.Save(ints, "_N"); },
        [&](SavedForm &form) { form.Save(text, "_P"); },
        [&](SavedForm &form) { form.Save(ints, "_P"), form.Save(HVIntArray(), ""); },
        [&](SavedForm &form) { form.Save("b", "_a"); },
        [&](SavedForm &form) { form.Save("", "_ab"); },
        [](SavedForm &) {},
    };
    std::set<Digest::Value> digests;
    // insert gives false in second for a digest that an earlier form already had.
    for (const auto &saves : forms)
        EXPECT_TRUE(digests.insert(DigestOfSaves(saves)).second) << digests.size();
    EXPECT_EQ(DigestOfSaves([&](SavedForm &form) { form.Save(ints.Copy(), "_P"); }),
              DigestOfSaves(forms[0]));
}

} // namespace
