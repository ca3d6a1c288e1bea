#pragma once
// The form codes of the commercial tables' screens: each the key of its menu item and of its
// rights, written here once.
namespace rz::commercial::forms {

inline constexpr const char *commercialParameters = "TFACF000";
inline constexpr const char *merchandiseDiscounts = "TFACF002";
inline constexpr const char *vatRates = "TFACF003";
inline constexpr const char *paymentConditions = "TFACF003A";
inline constexpr const char *articleFamilies = "TFACF011";
inline constexpr const char *articleSubfamilies = "TFACF012";
inline constexpr const char *customerClasses = "TFACF013";
inline constexpr const char *supplierClasses = "TFACF014";
inline constexpr const char *articleClasses = "TFACF015";
inline constexpr const char *shippingMethods = "TFACF017";
inline constexpr const char *vehicles = "TFACF020";
inline constexpr const char *customers = "TFACF032";
inline constexpr const char *suppliers = "TFACF033";
inline constexpr const char *articles = "TFACF035";
inline constexpr const char *supplyConditions = "TFACF035F";
inline constexpr const char *supplierDiscounts = "TFACF035DESCFRN";
inline constexpr const char *deliveryPlaces = "TFACF036";
inline constexpr const char *loadingPlaces = "TFACF037";
inline constexpr const char *treasuryEntities = "TFACF041";

} // namespace rz::commercial::forms
