#include <ZEDozeva/DataFile/HVDataFile.h>

extern "C" int PublishFromC();

int main()
{
    HVDataFile file("consumer.hvbin", HVFile::CreateNew);
    Write(file, "a", 2.5);
    return file.ReadNumber("a") == 2.5 && PublishFromC() ? 0 : 1;
}
