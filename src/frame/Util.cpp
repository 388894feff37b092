/*
 * Supplies the version, date, JSON and log helpers of `Util`. The current date and weekday both
 * come from the engine's clock, split into UTC fields.
 */
#include "frame/Util.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"

#include <rapidjson/document.h>

namespace {

std::tm currentUtc()
{
    const std::time_t now = eng::Clock::now();
    std::tm time{};
    gmtime_r(&now, &time);
    return time;
}

} // namespace

float Util::getAppVersion()
{
    return eng::Files::readPropertyList("conf.plist")["appVersion"]["android"].asFloat();
}

std::string Util::getCurrentTime()
{
    const std::tm time = currentUtc();
    return getCurrentTime(&time);
}

std::string Util::getCurrentTime(const std::tm* time)
{
    // `tm` counts years from 1900 and months from 0: 131 and 3 become "2031-04".
    return eng::format("%04d-%02d-%02d %02d:%02d:%02d", time->tm_year + 1900, time->tm_mon + 1, time->tm_mday,
                       time->tm_hour, time->tm_min, time->tm_sec);
}

int Util::getCurrentWeekDay()
{
    const int daysSinceSunday = currentUtc().tm_wday;
    // `tm_wday` has Sunday as 0, so only Sunday needs changing.
    return daysSinceSunday == 0 ? 7 : daysSinceSunday;
}

std::string Util::getDate(const std::string& dateTime)
{
    // Zeroed first, so text that cannot be parsed at all gives "01/00" rather than stray values.
    std::tm time{};
    strptime(dateTime.c_str(), "%Y-%m-%d %H:%M:%S", &time);
    return eng::format("%02d/%02d", time.tm_mon + 1, time.tm_mday);
}

eng::Value Util::json2valueObject(const JsonValue& json)
{
    if (json.IsObject()) {
        eng::ValueMap map;
        // A repeated member name keeps its last value.
        for (const auto& member : json.GetObject())
            map[std::string(member.name.GetString(), member.name.GetStringLength())] = json2valueObject(member.value);
        return map;
    }
    if (json.IsArray()) {
        eng::ValueList list;
        list.reserve(json.Size());
        for (const JsonValue& element : json.GetArray())
            list.push_back(json2valueObject(element));
        return list;
    }
    if (json.IsString())
        return std::string(json.GetString(), json.GetStringLength());
    // Must come before `IsNumber`, which also accepts integers. Whole numbers beyond 32 bits fall
    // through and become doubles.
    if (json.IsInt())
        return json.GetInt();
    if (json.IsNumber())
        return json.GetDouble();
    if (json.IsBool())
        return json.GetBool();
    // JSON null ends up here as an empty value.
    return {};
}

void Util::log(const std::string& text, bool silent)
{
    if (!silent)
        eng::log(text);
}
