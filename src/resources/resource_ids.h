// Resource, control and command ids shared by torqlet.rc and the code.
#pragma once
// clang-format off

// Labels and frames that the code never addresses
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Templates
#define IDD_MAIN 101
#define IDR_MAIN_MENU 103
#define IDD_COLOURS 104
#define IDD_LONG_MESSAGE 105

// Menu commands
#define IDM_EXIT 40006
#define IDM_SET_GAME_DIRECTORY 40007
#define IDM_SAVE 40009
#define IDM_COLOURS 40010
#define IDM_REVERT 40011
#define IDM_UNREADABLE_LINES 40012

// Main dialog: car list and handling columns
#define IDC_CAR_LIST 1000
#define IDC_MASS 1001                      // B
#define IDC_DIMENSIONS_X 1029              // C
#define IDC_DIMENSIONS_Y 1030              // D
#define IDC_DIMENSIONS_Z 1031              // E
#define IDC_CENTRE_OF_MASS_X 1032          // F
#define IDC_CENTRE_OF_MASS_Y 1033          // G
#define IDC_CENTRE_OF_MASS_Z 1034          // H
#define IDC_PERCENT_SUBMERGED 1035         // I
#define IDC_TRACTION_MULTIPLIER 1037       // J
#define IDC_TRACTION_LOSS 1038             // K
#define IDC_TRACTION_BIAS 1039             // L
#define IDC_NUMBER_OF_GEARS 1040           // M
#define IDC_MAX_VELOCITY 1041              // N
#define IDC_ENGINE_ACCELERATION 1042       // O
#define IDC_DRIVE_TYPE 1043                // P
#define IDC_ENGINE_TYPE 1044               // Q
#define IDC_BRAKE_DECELERATION 1045        // R
#define IDC_BRAKE_BIAS 1046                // S
#define IDC_ABS 1047                       // T
#define IDC_STEERING_LOCK 1048             // U
#define IDC_SUSPENSION_FORCE_LEVEL 1049    // V
#define IDC_SUSPENSION_DAMPING_LEVEL 1050  // W
#define IDC_SEAT_OFFSET_DISTANCE 1051      // X
#define IDC_COLLISION_DAMAGE_MULTIPLIER 1052  // Y
#define IDC_MONETARY_VALUE 1053            // Z
#define IDC_SUSPENSION_UPPER_LIMIT 1054    // aa
#define IDC_SUSPENSION_LOWER_LIMIT 1055    // ab
#define IDC_SUSPENSION_BIAS 1056           // ac
#define IDC_SUSPENSION_ANTI_DIVE 1057      // ad
#define IDC_FRONT_LIGHTS 1058              // af
#define IDC_REAR_LIGHTS 1059               // ag

// Flag boxes (column ae); the ids do not follow the bit order
#define IDC_FLAG_1G_BOOST 1002
#define IDC_FLAG_2G_BOOST 1003
#define IDC_FLAG_REV_BONNET 1004
#define IDC_FLAG_HANGING_BOOT 1005
#define IDC_FLAG_NO_DOORS 1006
#define IDC_FLAG_IS_VAN 1007
#define IDC_FLAG_IS_BUS 1008
#define IDC_FLAG_IS_LOW 1009
#define IDC_FLAG_DBL_EXHAUST 1010
#define IDC_FLAG_NEUTRALHANDLING 1011
#define IDC_FLAG_IS_BIKE 1012
#define IDC_FLAG_NO_EXHAUST 1013
#define IDC_FLAG_FAT_REARW 1014
#define IDC_FLAG_TAILGATE_BOOT 1015
#define IDC_FLAG_NOSWING_BOOT 1016
#define IDC_FLAG_NONPLAYER_STABILISER 1017
#define IDC_FLAG_HAS_NO_ROOF 1018
#define IDC_FLAG_IS_BIG 1019
#define IDC_FLAG_HALOGEN_LIGHTS 1020
#define IDC_FLAG_IS_HELI 1021
#define IDC_FLAG_IS_PLANE 1022
#define IDC_FLAG_IS_BOAT 1023
#define IDC_FLAG_REARWHEEL_1ST 1024
#define IDC_FLAG_HANDBRAKE_TYRE 1025
#define IDC_FLAG_SIT_IN_BOAT 1026
#define IDC_FLAG_NARROW_FRONTW 1027
#define IDC_FLAG_GOOD_INSAND 1028

// The nine car-field labels that take the boat wording
#define IDC_LABEL_TRACTION_MULTIPLIER 1062
#define IDC_LABEL_TRACTION_LOSS 1063
#define IDC_LABEL_TRACTION_BIAS 1064
#define IDC_LABEL_BRAKE_DECELERATION 1065
#define IDC_LABEL_BRAKE_BIAS 1066
#define IDC_LABEL_SUSPENSION_FORCE_LEVEL 1067
#define IDC_LABEL_SUSPENSION_DAMPING_LEVEL 1068
#define IDC_LABEL_SUSPENSION_LOWER_LIMIT 1069
#define IDC_LABEL_SUSPENSION_BIAS 1070

// Special-data panel: group box, then slots 0 to 17 (label, edit). There is no control 1120.
#define IDC_SPECIAL_GROUP 1102
#define IDC_SPECIAL_EDIT_0 1103    // edits 1103..1119 for slots 0..16
#define IDC_SPECIAL_EDIT_17 1121
#define IDC_SPECIAL_LABEL_0 1122
#define IDC_SPECIAL_LABEL_1 1138   // labels 1138..1153 for slots 1..16
#define IDC_SPECIAL_LABEL_17 1154

// Fields of the vehicle definition
#define IDC_WHEEL_SIZE 1155
#define IDC_WHEEL_TYPE 1156
#define IDC_CLASS 1168

// Colours dialog
#define IDC_COLOURS_EXIT 1
#define IDC_COLOURS_CAR_LIST 1000
#define IDC_PAIR_LIST 1158
#define IDC_COLOUR1_LIST 1159
#define IDC_COLOUR2_LIST 1160
#define IDC_ADD_PAIR 1161
#define IDC_PALETTE_LIST 1162
#define IDC_DESCRIPTION 1163
#define IDC_CHANGE_COLOUR 1165
#define IDC_NAME_LIST 1166
#define IDC_DELETE_PAIR 1169
#define IDC_SAME_COLOURS 1170

// Long message dialog
#define IDC_LONG_MESSAGE_TEXT 1201
// clang-format on
