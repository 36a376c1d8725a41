#pragma once

#include "table/Field.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The record of the rigging point list: one set of calculator inputs with the
// results shown when it was taken, a point name and a description.
namespace tvx::rigging {

inline constexpr std::string_view kRiggingTableName = "TableRigging";

namespace rig {

// Field names: the list table's and the list file's columns.
inline constexpr const char* No = "No";
inline constexpr const char* Point = "Point";
inline constexpr const char* Description = "Description";
inline constexpr const char* ReportName = "ReportName";
inline constexpr const char* PointAx = "PointAx";
inline constexpr const char* PointAy = "PointAy";
inline constexpr const char* PointBy = "PointBy";
inline constexpr const char* PointLegA = "PointLegA";
inline constexpr const char* PointLegB = "PointLegB";
inline constexpr const char* PointAx1 = "PointAx1";
inline constexpr const char* PointBx1 = "PointBx1";
inline constexpr const char* PointTM = "PointTM";
inline constexpr const char* PointHeight1 = "PointHeight1";
inline constexpr const char* PointHeightAvailable = "PointHeightAvailable";
inline constexpr const char* PointStageHeight = "PointStageHeight";
inline constexpr const char* BridleAngle = "BridleAngle";
inline constexpr const char* BridleAngleA = "BridleAngleA";
inline constexpr const char* BridleAngleB = "BridleAngleB";
inline constexpr const char* LookingBridle = "LookingBridle";
inline constexpr const char* LoadA = "LoadA";
inline constexpr const char* LoadAx = "LoadAx";
inline constexpr const char* LoadAy = "LoadAy";
inline constexpr const char* LoadB = "LoadB";
inline constexpr const char* LoadBx = "LoadBx";
inline constexpr const char* LoadBy = "LoadBy";
inline constexpr const char* LoadWeight = "LoadWeight";

enum Column : std::size_t {
    ColNo,
    ColPoint,
    ColDescription,
    ColReportName,
    ColPointAx,
    ColPointAy,
    ColPointBy,
    ColPointLegA,
    ColPointLegB,
    ColPointAx1,
    ColPointBx1,
    ColPointTM,
    ColPointHeight1,
    ColPointHeightAvailable,
    ColPointStageHeight,
    ColBridleAngle,
    ColBridleAngleA,
    ColBridleAngleB,
    ColLookingBridle,
    ColLoadA,
    ColLoadAx,
    ColLoadAy,
    ColLoadB,
    ColLoadBx,
    ColLoadBy,
    ColLoadWeight,
    ColumnCount
};

inline constexpr std::size_t kTextLength = 20;
// How the list shows its numbers (a display mask).
inline constexpr std::string_view kShownNumberMask = "0.##";

} // namespace rig

// The 26 fields of TableRigging in file order. A new record holds 0 in every
// float field, "0" in the three angle fields and False in LookingBridle; `No`
// is set by the list (see RiggingList.h).
std::vector<Field> riggingFields();

} // namespace tvx::rigging
