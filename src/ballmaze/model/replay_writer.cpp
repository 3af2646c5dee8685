/*
 * Turns a ReplayData into the bytes of a graph of numbered records: a header, a library, the root
 * object, two arrays of references, the entries and an end record. Write drives this through one
 * GraphWriter, which appends to a single buffer and remembers which classes it has described. Ids
 * come from one counter, so the order of the scheduleId and valueId calls shapes the output as
 * much as the order of the writes. Entries follow both arrays, under ids the arrays gave out,
 * while vectors and quaternions are nested inside the entry that holds them.
 */
#include "ballmaze/model/replay_codec.h"
#include "ballmaze/model/replay_format.h"

#include <bit>
#include <limits>
#include <map>

namespace Marblo::ReplayCodec {
namespace {

using namespace ReplayFormat;

// One field of a class description; primitive is read only for kind Primitive.
struct Member {
    const char* name = "";
    MemberKind kind{};
    Primitive primitive = Primitive::Int32;
    const char* className = nullptr; ///< For class members.
};

Member intMember(const char* name) {
    return {name, MemberKind::Primitive, Primitive::Int32};
}
Member floatMember(const char* name) {
    return {name, MemberKind::Primitive, Primitive::Single};
}
Member classMember(const char* name, const char* className) {
    return {name, MemberKind::Class, Primitive::Int32, className};
}

/// Appends records and hands out object ids in the format's customary order: one counter, positive for the
/// objects it schedules, negative for value records written inline.
class GraphWriter {
public:
    std::string bytes;

    void u8(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    // Least significant byte first on any host. Negative ids go out as two's complement: -8
    // becomes f8 ff ff ff.
    void i32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<std::uint8_t>(bits >> shift));
    }
    void f32(float value) { i32(std::bit_cast<std::int32_t>(value)); }
    void record(Record kind) { u8(static_cast<std::uint8_t>(kind)); }
    void text(std::string_view value) {
        if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error("a text is too long to store");
        constexpr unsigned kSevenBits = 0x7f, kMore = 0x80;
        auto length = static_cast<std::uint32_t>(value.size());
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: length
        // 300 gives ac 02, and lengths from 0 to 127 take one byte.
        for (; length > kSevenBits; length >>= 7)
            u8(static_cast<std::uint8_t>((length & kSevenBits) | kMore));
        u8(static_cast<std::uint8_t>(length));
        bytes.append(value);
    }

    std::int32_t scheduleId() { return ++lastId_; }
    // Uses up a number of the shared counter, so a value id never mirrors an object's: after 7
    // comes -8.
    std::int32_t valueId() { return -++lastId_; }

    /// Starts an instance: the class's description the first time, a pointer back to it afterwards.
    void classStart(std::int32_t id, const char* className, std::initializer_list<Member> members) {
        // The name alone is the key, so every instance of a class must pass the same members; on a
        // repeat the list is not looked at.
        const auto known = described_.find(className);
        if (known != described_.end()) {
            record(Record::ClassWithId);
            i32(id);
            // The id of the first instance of this class, which is negative for value classes.
            i32(known->second);
            return;
        }
        described_.emplace(className, id);
        record(Record::ClassWithMembersAndTypes);
        i32(id);
        text(className);
        i32(static_cast<std::int32_t>(members.size()));
        // Names, kinds and type details go out as three separate runs, each in member order.
        for (const Member& member : members)
            text(member.name);
        for (const Member& member : members)
            u8(static_cast<std::uint8_t>(member.kind));
        // A String member adds nothing to this run; ReplayData puts one primitive byte and two
        // class types here.
        for (const Member& member : members) {
            if (member.kind == MemberKind::Primitive)
                u8(static_cast<std::uint8_t>(member.primitive));
            else if (member.kind == MemberKind::Class)
                classType(member.className);
        }
        i32(kLibraryId);
    }

    void classType(const char* className) {
        text(className);
        i32(kLibraryId);
    }

    // Has to equal the id Write gives the library record, which is the second one scheduled.
    static constexpr std::int32_t kLibraryId = 2;

private:
    std::int32_t lastId_ = 0;
    // Class name to the id of its first instance. The transparent comparison lets find take a
    // const char* without building a string.
    std::map<std::string, std::int32_t, std::less<>> described_;
};

void vector3(GraphWriter& out, const SerializableVector3& v) {
    // The values below carry no names, so they must follow in the order of this member list.
    out.classStart(out.valueId(), "Marblo.SerializableVector3", {floatMember("x"), floatMember("y"), floatMember("z")});
    out.f32(v.x);
    out.f32(v.y);
    out.f32(v.z);
}

void quaternion(GraphWriter& out, const SerializableQuaternion& q) {
    out.classStart(out.valueId(), "Marblo.SerializableQuaternion",
                   {floatMember("x"), floatMember("y"), floatMember("z"), floatMember("w")});
    for (const float component : {q.x, q.y, q.z, q.w})
        out.f32(component);
}

void vector2(GraphWriter& out, const SerializableVector2& v) {
    out.classStart(out.valueId(), "Marblo.SerializableVector2", {floatMember("x"), floatMember("y")});
    out.f32(v.x);
    out.f32(v.y);
}

void positionEntry(GraphWriter& out, std::int32_t id, const PositionDataEntry& entry) {
    out.classStart(id, "Marblo.PositionDataEntry",
                   {intMember("timestamp"), classMember("position", "Marblo.SerializableVector3"),
                    classMember("rotation", "Marblo.SerializableQuaternion"),
                    classMember("velocity", "Marblo.SerializableVector3"),
                    classMember("angularVelocity", "Marblo.SerializableVector3")});
    out.i32(entry.timestamp);
    // In the first entry this call describes SerializableVector3, and velocity and angularVelocity
    // then point back to it.
    vector3(out, entry.position);
    quaternion(out, entry.rotation);
    vector3(out, entry.velocity);
    vector3(out, entry.angularVelocity);
}

void inputEntry(GraphWriter& out, std::int32_t id, const InputDataEntry& entry) {
    out.classStart(id, "Marblo.InputDataEntry",
                   {intMember("timestamp"), classMember("playerInputVector", "Marblo.SerializableVector2")});
    out.i32(entry.timestamp);
    vector2(out, entry.playerInputVector);
}

/// An array of references; returns the first of the consecutive ids given to its elements, which are written after
/// all arrays.
std::int32_t referenceArray(GraphWriter& out, std::int32_t id, const char* elementClass, std::size_t count) {
    // Checked before the first byte of the array, as the count is stored in a signed 32-bit field.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("a replay list is too long to store");
    out.record(Record::Array);
    out.i32(id);
    out.u8(kSingleArray);
    out.i32(1);
    out.i32(static_cast<std::int32_t>(count));
    out.u8(static_cast<std::uint8_t>(MemberKind::Class));
    out.classType(elementClass);
    // Stays 0 for an empty list, where Write's loop over the entries does not run and so never
    // uses it.
    std::int32_t first = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Nothing else may take an id inside this loop, or the first id plus the index would no
        // longer name the element.
        const std::int32_t element = out.scheduleId();
        if (i == 0)
            first = element;
        out.record(Record::Reference);
        out.i32(element);
    }
    return first;
}

} // namespace

std::string Write(const ReplayData& replay) {
    GraphWriter out;
    out.record(Record::Header);
    // Written before the counter has given out anything, so kRootId must match the first scheduled
    // id, 1.
    out.i32(kRootId);
    out.i32(kHeaderId);
    out.i32(kMajorVersion);
    out.i32(kMinorVersion);

    const std::int32_t rootId = out.scheduleId();
    out.record(Record::Library);
    out.i32(out.scheduleId());
    out.text(kLibraryName);

    out.classStart(rootId, "Marblo.ReplayData",
                   {{"mapId", MemberKind::String},
                    intMember("mapHash"),
                    classMember("positionData", "Marblo.PositionDataEntry[]"),
                    classMember("inputData", "Marblo.InputDataEntry[]")});
    out.record(Record::String);
    out.i32(out.scheduleId());
    out.text(replay.mapId);
    out.i32(replay.mapHash);
    // Both ids are reserved before either array is written, because the root's fields refer to
    // them. The map id string has 3, so these are 4 and 5.
    const std::int32_t positionsId = out.scheduleId();
    const std::int32_t inputsId = out.scheduleId();
    out.record(Record::Reference);
    out.i32(positionsId);
    out.record(Record::Reference);
    out.i32(inputsId);

    const std::int32_t firstPosition =
        referenceArray(out, positionsId, "Marblo.PositionDataEntry", replay.positionData.size());
    const std::int32_t firstInput = referenceArray(out, inputsId, "Marblo.InputDataEntry", replay.inputData.size());
    // Must repeat the order of the references. With two positions and one input the entries are 6,
    // 7 and 8, and the first nested value gets -9.
    for (std::size_t i = 0; i < replay.positionData.size(); ++i)
        positionEntry(out, firstPosition + static_cast<std::int32_t>(i), replay.positionData[i]);
    for (std::size_t i = 0; i < replay.inputData.size(); ++i)
        inputEntry(out, firstInput + static_cast<std::int32_t>(i), replay.inputData[i]);
    out.record(Record::End);
    // A member of a local is not moved implicitly on return; without the move the whole buffer
    // would be copied.
    return std::move(out.bytes);
}

} // namespace Marblo::ReplayCodec
