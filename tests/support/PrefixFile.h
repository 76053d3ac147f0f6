// The text of a call-sign prefix file shared by the lookup and placement tests.
#pragma once

namespace zelvora::test {

// A small country file of the community's comma-separated form, made up for these tests:
// overrides after prefixes and exact calls, a sub-area row with a leading "*", a prefix
// ("KH6") longer than another entity's ("K"), and the file's version entry.
inline constexpr const char* kPrefixes =
    "K,United States,291,NA,5,8,37.00,90.00,5.0,AA0(4)[7] K N W =N7SEA/MM "
    "=VE3XYZ<40.0/70.0>;\n"
    "KH6,Hawaii,110,OC,31,61,21.00,157.00,10.0,KH6 KH7{OC} =W1HI =K1ABC/KH6;\r\n"
    "VE,Canada,1,NA,5,9,45.00,75.00,5.0,VA VE =VER20240110;\n"
    "VP2V,British Virgin Islands,65,NA,8,11,18.40,64.60,4.0,VP2V;\n"
    "VP9,Bermuda,64,NA,5,11,32.30,64.70,4.0,VP9 ~4.0~;\n"
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL;\n"
    "I,Italy,248,EU,15,28,42.00,-12.00,-1.0,I IW;\n"
    "*IT9,Sicily,248,EU,15,28,37.50,-14.00,-1.0,IT9 IW9 =IW9XX/LH;\n"
    "B,China,318,AS,24,44,36.00,-102.00,-8.0,B BY;\n"
    "KG4,Guantanamo Bay,105,NA,8,11,20.00,75.00,5.0,KG4 =KG44WW;\n"
    "UA,European Russia,54,EU,16,29,53.65,-41.37,-4.0,R U;\n";

}  // namespace zelvora::test
