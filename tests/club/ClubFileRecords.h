#pragma once
// What is on disk now: the records of ClubList.BIN in the current folder, read the way a copy of
// the program reads them (a failed read is reported and gives no records).

#include "club/ClubFile.h"

#include <gtest/gtest.h>
#include <vector>

inline std::vector<PlayerRecord> fileRecords()
{
    std::vector<PlayerRecord> records;
    ClubFileStamp stamp;
    EXPECT_EQ(ReadClubFile("ClubList.BIN", records, stamp), ClubFileStatus::Read);
    return records;
}
