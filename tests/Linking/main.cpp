#include <ZEDozeva/DataFile/HVDataFile.h>

#include <cfloat>

// The library's usage requirements make its users compute as it does, without excess precision.
static_assert(FLT_EVAL_METHOD == 0);

extern "C" int PublishFromC();

int main()
{
    HVDataFile file("consumer.hvbin", HVFile::CreateNew);
    Write(file, "a", 2.5);
    return file.ReadNumber("a") == 2.5 && PublishFromC() ? 0 : 1;
}
