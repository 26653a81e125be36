// Checks the MATLAB files against an independent library, where the build has it.

#include <ZEDozeva/DataFile/HVMatlabDataFile.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"

#include <matio.h>

namespace {

class MatlabFileAgreement : public testing::Test {
    ScratchFolder folder;
};

template <class T>
void ExpectMatioAgrees(const HVArray<T> &array, matio_classes kind, matio_types type)
{
    SCOPED_TRACE(type);
    HVMatlabDataFile("ours.mat", HVFile::CreateNew).Save(array, "A");
    mat_t *ours = Mat_Open("ours.mat", MAT_ACC_RDONLY);
    ASSERT_NE(ours, nullptr);
    matvar_t *read = Mat_VarRead(ours, "A");
    ASSERT_NE(read, nullptr);
    HVMutableDoubleArray values(read->dims[0], read->dims[1]); // it widens numbers to double
    for (int i = 0; i < values.Length(); ++i)
        values(i) = kind == MAT_C_CHAR ? static_cast<const char *>(read->data)[i]
                                       : static_cast<const double *>(read->data)[i];
    EXPECT_EQ(values, HVDetail::Converted<double>(array));
    EXPECT_EQ(read->class_type == MAT_C_CHAR, kind == MAT_C_CHAR);
    Mat_VarFree(read);
    Mat_Close(ours);

    mat_t *theirs = Mat_CreateVer("theirs.mat", nullptr, MAT_FT_MAT4);
    std::size_t sizes[] = {std::size_t(array.m()), std::size_t(array.n())};
    matvar_t *written = Mat_VarCreate("B", kind, type, 2, sizes, array.Copy().Pointer(), 0);
    EXPECT_EQ(Mat_VarWrite(theirs, written, MAT_COMPRESSION_NONE), 0);
    Mat_VarFree(written);
    Mat_Close(theirs);
    const HVMatlabDataFile file("theirs.mat", HVFile::OpenReadOnly);
    EXPECT_EQ(HVDetail::ReadAs<HVArray<T>>(file, "B"), array);
    EXPECT_EQ(file.SavedAsString("B"), kind == MAT_C_CHAR);
}

TEST_F(MatlabFileAgreement, AnIndependentLibraryReadsOursAndWeReadItsFiles)
{
    const HVDoubleArray values = Matrix<double>({{1.5, -2}, {200, 40000}, {5, 6}});
    ExpectMatioAgrees(values, MAT_C_DOUBLE, MAT_T_DOUBLE);
    ExpectMatioAgrees(ConvertToFloat(values), MAT_C_SINGLE, MAT_T_SINGLE);
    ExpectMatioAgrees(ConvertToInt(values), MAT_C_INT32, MAT_T_INT32);
    ExpectMatioAgrees(ConvertToShortInt(values), MAT_C_INT16, MAT_T_INT16);
    ExpectMatioAgrees(ConvertToUShortInt(values), MAT_C_UINT16, MAT_T_UINT16);
    ExpectMatioAgrees(ConvertToUChar(values), MAT_C_UINT8, MAT_T_UINT8);
    ExpectMatioAgrees(Vector<char>({'t', 'e', 'x', 't'}), MAT_C_CHAR, MAT_T_UINT8);
}

} // namespace
