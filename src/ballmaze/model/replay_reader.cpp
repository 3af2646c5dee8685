/*
 * Decodes a replay stream in two phases. The first walks the records once from front to back and
 * stores each object under its id, keeping references as bare ids because an array's entries may
 * follow the array. The second starts at the root id given in the header, follows the ids, checks
 * that each target has the expected class, and builds the ReplayData. All low-level readers
 * advance one shared position, so the order of their calls is the layout of the format. A mismatch
 * in either phase throws, and no partial replay is returned.
 */
#include "ballmaze/model/replay_codec.h"
#include "ballmaze/model/replay_format.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <map>
#include <set>
#include <unordered_map>
#include <variant>

namespace Marblo::ReplayCodec {
namespace {

using namespace ReplayFormat;

/// Inline records inside inline records; a replay nests three deep, so anything far deeper is hostile.
constexpr int kMaxNesting = 16;

/// A member as a class description declares it.
struct MemberType {
    MemberKind kind = MemberKind::Primitive;
    // Members that are not primitive keep this value in the known shapes and in the parsed ones
    // alike, so the comparison of whole descriptions is not upset by a field without meaning.
    Primitive primitive = Primitive::Int32;
    std::string className;
    bool operator==(const MemberType&) const = default;
};

// The two lists run in parallel: the type at an index belongs to the name at the same index.
struct ClassShape {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

/// The six classes of a replay, each with its members in order. No other class is accepted.
const std::vector<ClassShape>& knownClasses() {
    const auto prim = [](Primitive p) { return MemberType{MemberKind::Primitive, p, {}}; };
    const auto cls = [](const char* name) { return MemberType{MemberKind::Class, Primitive::Int32, name}; };
    const MemberType f = prim(Primitive::Single), i = prim(Primitive::Int32);
    // Being static, the shapes never move or die while replays are read, so plain pointers to them
    // can be kept. Array members carry the suffix "[]" in their class name, which resolve relies
    // on.
    static const std::vector<ClassShape> classes{
        {"Marblo.ReplayData",
         {"mapId", "mapHash", "positionData", "inputData"},
         {MemberType{MemberKind::String, Primitive::Int32, {}}, i, cls("Marblo.PositionDataEntry[]"),
          cls("Marblo.InputDataEntry[]")}},
        {"Marblo.PositionDataEntry",
         {"timestamp", "position", "rotation", "velocity", "angularVelocity"},
         {i, cls("Marblo.SerializableVector3"), cls("Marblo.SerializableQuaternion"), cls("Marblo.SerializableVector3"),
          cls("Marblo.SerializableVector3")}},
        {"Marblo.InputDataEntry", {"timestamp", "playerInputVector"}, {i, cls("Marblo.SerializableVector2")}},
        {"Marblo.SerializableVector3", {"x", "y", "z"}, {f, f, f}},
        {"Marblo.SerializableVector2", {"x", "y"}, {f, f}},
        {"Marblo.SerializableQuaternion", {"x", "y", "z", "w"}, {f, f, f, f}},
    };
    return classes;
}

struct Null {};
// Holds an id that has not been looked up yet; whether the object exists and has the right class
// is settled by resolve.
struct Ref {
    std::int32_t id;
};
using Value = std::variant<Null, std::int32_t, float, Ref>;

// The kind decides which fields mean something: text for a Text, shape and values for an Instance,
// elementClass and values for an Array. An instance holds one value per member, in the order of
// its shape.
struct Object {
    enum class Kind { Text, Instance, Array } kind = Kind::Text;
    const ClassShape* shape = nullptr; ///< For instances.
    std::string text;
    std::string elementClass; ///< For arrays.
    std::vector<Value> values;
};

class GraphReader {
public:
    explicit GraphReader(std::string_view bytes) : bytes_(bytes) {}

    // Runs once per reader, since the position and the id tables are never reset. Records that
    // cannot stand at the top level, such as a null or a second header, are turned away by object.
    ReplayData read() {
        header();
        for (;;) {
            const Record kind = record();
            if (kind == Record::End)
                break;
            if (kind == Record::Library)
                library();
            else
                object(kind, 0);
        }
        if (at_ != bytes_.size())
            fail("bytes follow the end of the replay");
        // Ids are followed only after the End record, when forward references have had their
        // chance to be filled.
        return replay(root_);
    }

private:
    // The offset is the current position, which for most faults lies just past the value that was
    // read.
    [[noreturn]] void fail(std::string_view what) const {
        throw ReplayFormatError(fmt::format("Replay unreadable at byte {}: {}", at_, what));
    }

    // Each reader checks this before it advances, so the position never passes the end and the
    // subtraction cannot wrap.
    std::size_t left() const { return bytes_.size() - at_; }
    std::uint8_t u8() {
        if (left() < 1)
            fail("the stream ends early");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    // Assembles the bytes with the lowest first, whatever the machine's own order: 01 02 00 00
    // gives 513.
    std::int32_t i32() {
        if (left() < 4)
            fail("the stream ends early");
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_++])} << shift;
        return static_cast<std::int32_t>(bits);
    }
    // Keeps the bit pattern and converts nothing: the bytes 00 00 80 3F give 1.0.
    float f32() { return std::bit_cast<float>(i32()); }
    /// A count that the rest of the stream could hold, at `minBytes` each.
    std::size_t count(std::size_t minBytes) {
        const std::int32_t n = i32();
        // The sign is tested first, as a negative count would turn into a huge size. Dividing what
        // is left, rather than multiplying the count, rules out overflow. With 10 bytes left and a
        // minimum of 1, a count of 10 passes and 11 does not.
        if (n < 0 || static_cast<std::size_t>(n) > left() / minBytes)
            fail(fmt::format("a count of {} does not fit in the stream", n));
        return static_cast<std::size_t>(n);
    }
    // The length comes first, seven bits to a byte with the lowest group in front, and the high
    // bit says that another byte follows. AC 02 therefore means 44 + 2 * 128 = 300 bytes.
    std::string text() {
        constexpr int kMaxLengthBytes = 5;
        constexpr unsigned kSevenBits = 0x7f, kMore = 0x80;
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            // Five groups carry up to 35 bits, which is why the length is gathered in 64; a sixth
            // byte is refused unread.
            if (i == kMaxLengthBytes)
                fail("a text length runs on");
            const std::uint8_t b = u8();
            length |= std::uint64_t{b & kSevenBits} << (7 * i);
            if (!(b & kMore))
                break;
        }
        if (length > left())
            fail(fmt::format("a text of {} bytes does not fit in the stream", length));
        // Copied out of the stream, so stored objects do not point into the caller's bytes.
        std::string result(bytes_.substr(at_, length));
        at_ += length;
        return result;
    }
    Record record() {
        const std::uint8_t code = u8();
        switch (static_cast<Record>(code)) {
        case Record::Header:
        case Record::ClassWithId:
        case Record::ClassWithMembersAndTypes:
        case Record::String:
        case Record::Array:
        case Record::Reference:
        case Record::Null:
        case Record::End:
        case Record::Library:
            return static_cast<Record>(code);
        }
        // Steps back so that the message gives the offset of the record byte itself.
        --at_;
        fail(fmt::format("record type {} is not part of a replay", code));
    }

    void header() {
        if (record() != Record::Header)
            fail("the stream does not begin with a header");
        root_ = i32();
        i32(); // The header id is unused by a single graph.
        // Declarators in one declaration are initialised in order, so the major version is read
        // before the minor.
        const std::int32_t major = i32(), minor = i32();
        if (major != kMajorVersion || minor != kMinorVersion)
            fail(fmt::format("format version {}.{} is unknown", major, minor));
    }

    void library() {
        const std::int32_t id = i32();
        // The name is read only to move past it; later records refer to a library by its id.
        text();
        if (!libraries_.insert(id).second)
            fail(fmt::format("library {} is declared twice", id));
    }
    // Consumes the library id that ends a class or array description. The declaration must come
    // earlier in the stream.
    void knownLibrary() {
        const std::int32_t id = i32();
        if (!libraries_.contains(id))
            fail(fmt::format("library {} was never declared", id));
    }

    /// Reads one object record and keeps it under its id.
    std::int32_t object(Record kind, int depth) {
        // Bounds the recursion from object through members or array to reference and back.
        // Top-level records have depth 0 and each inline level adds one, so 16 is accepted and 17
        // refused.
        if (depth > kMaxNesting)
            fail("records nest too deeply");
        const std::int32_t id = i32();
        // Negative ids are allowed; only zero and an id already in use are refused.
        if (id == 0 || objects_.contains(id))
            fail(fmt::format("object id {} is zero or taken", id));
        Object made;
        switch (kind) {
        case Record::String:
            made.kind = Object::Kind::Text;
            made.text = text();
            break;
        case Record::ClassWithMembersAndTypes:
            made.kind = Object::Kind::Instance;
            made.shape = describedClass();
            // Later records name a class by the id of the instance that described it. If an
            // entry's position brings the description of the vector class, its velocity can point
            // to the position's id. Registering before the members are read lets records nested
            // inside use it too.
            shapes_.emplace(id, made.shape);
            members(made, depth);
            break;
        case Record::ClassWithId: {
            // This second id names the describing instance, not the new object, whose own id was
            // read above.
            const auto shape = shapes_.find(i32());
            if (shape == shapes_.end())
                fail("an instance names a class that was never described");
            made.kind = Object::Kind::Instance;
            made.shape = shape->second;
            members(made, depth);
            break;
        }
        case Record::Array:
            made.kind = Object::Kind::Array;
            array(made, depth);
            break;
        default:
            fail("an object was expected");
        }
        // An inline record within this one may have claimed the id meanwhile.
        if (!objects_.emplace(id, std::move(made)).second)
            fail(fmt::format("object id {} is taken", id));
        return id;
    }

    // Takes the description in stream order: class name, member count, names, kinds, details of
    // the kinds, library. All of it must match a known shape, and the known shape is returned in
    // place of the parsed one.
    const ClassShape* describedClass() {
        const std::string name = text();
        const ClassShape* shape = nullptr;
        for (const ClassShape& known : knownClasses())
            if (known.name == name)
                shape = &known;
        if (!shape)
            fail(fmt::format("class \"{}\" is not part of a replay", name));
        // Even an empty name takes one byte for its length, which limits the count before memory
        // is set aside for it.
        const std::size_t n = count(1);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < n; ++i)
            names.push_back(text());
        std::vector<MemberType> types(n);
        for (MemberType& type : types) {
            type.kind = static_cast<MemberKind>(u8());
            if (type.kind != MemberKind::Primitive && type.kind != MemberKind::String && type.kind != MemberKind::Class)
                fail("a member's kind is not part of a replay");
        }
        // The kinds of all members precede the details of any, hence a second loop. A String
        // member has no details and consumes nothing here.
        for (MemberType& type : types) {
            // The code is not checked at this point; one that is not expected fails the comparison
            // of types below.
            if (type.kind == MemberKind::Primitive)
                type.primitive = static_cast<Primitive>(u8());
            else if (type.kind == MemberKind::Class) {
                type.className = text();
                knownLibrary();
            }
        }
        knownLibrary();
        // Names, types and order must all agree. The conversions later pick values by fixed index
        // and type, and depend on this test.
        if (names != shape->memberNames || types != shape->memberTypes)
            fail(fmt::format("class \"{}\" has other members than a replay's", name));
        return shape;
    }

    // Primitive values stand in the stream bare, with nothing to mark their type, so the shape
    // alone tells how many bytes to take and how to read them.
    void members(Object& made, int depth) {
        for (const MemberType& type : made.shape->memberTypes) {
            if (type.kind != MemberKind::Primitive)
                made.values.push_back(reference(depth));
            else if (type.primitive == Primitive::Int32)
                made.values.emplace_back(i32());
            else
                made.values.emplace_back(f32());
        }
    }

    /// A member or element that holds an object: inline, by reference, or null.
    Value reference(int depth) {
        Record kind = record();
        // Library declarations may stand directly before an inline record that needs them.
        while (kind == Record::Library) {
            library();
            kind = record();
        }
        if (kind == Record::Null)
            return Null{};
        if (kind == Record::Reference)
            return Ref{i32()};
        // An inline object is stored under its own id like any other, and only the reference stays
        // behind, so resolve need not tell the two forms apart.
        return Ref{object(kind, depth + 1)};
    }

    void array(Object& made, int depth) {
        if (u8() != kSingleArray)
            fail("only simple arrays are part of a replay");
        if (i32() != 1)
            fail("only arrays of one dimension are part of a replay");
        // Every element takes at least one byte, which bounds what the length may claim.
        const std::size_t length = count(1);
        if (static_cast<MemberKind>(u8()) != MemberKind::Class)
            fail("only arrays of entries are part of a replay");
        // Only recorded here. Whether the array suits its member, and each element suits the
        // array, is checked by resolve during conversion.
        made.elementClass = text();
        knownLibrary();
        made.values.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            made.values.push_back(reference(depth));
    }

    /// The object that a value refers to, which must be an instance of `className` (or an array of it).
    const Object& resolve(const Value& value, std::string_view className) const {
        const Ref* ref = std::get_if<Ref>(&value);
        // A null ends up here. The errors of this phase give no offset, because the whole stream
        // has been read by then.
        if (!ref)
            throw ReplayFormatError(fmt::format("Replay unreadable: a {} is missing", className));
        const auto found = objects_.find(ref->id);
        if (found == objects_.end())
            throw ReplayFormatError(fmt::format("Replay unreadable: object {} is referred to but absent", ref->id));
        const Object& target = found->second;
        const bool isArray = className.ends_with("[]");
        // For "Marblo.InputDataEntry[]" the suffix is cut and the rest compared with the element
        // class. The kind is tested before the shape is followed, since the shape is null for
        // texts and arrays.
        const bool matches = isArray ? target.kind == Object::Kind::Array &&
                                           target.elementClass == className.substr(0, className.size() - 2)
                                     : target.kind == Object::Kind::Instance && target.shape->name == className;
        if (!matches)
            throw ReplayFormatError(
                fmt::format("Replay unreadable: object {} is not the {} it stands for", ref->id, className));
        return target;
    }

    // The three indexes and the float type are certain, because an instance gets this class name
    // only through a description that matched the known shape.
    SerializableVector3 vector3(const Value& value) const {
        const Object& o = resolve(value, "Marblo.SerializableVector3");
        return {std::get<float>(o.values[0]), std::get<float>(o.values[1]), std::get<float>(o.values[2])};
    }
    SerializableVector2 vector2(const Value& value) const {
        const Object& o = resolve(value, "Marblo.SerializableVector2");
        return {std::get<float>(o.values[0]), std::get<float>(o.values[1])};
    }
    SerializableQuaternion quaternion(const Value& value) const {
        const Object& o = resolve(value, "Marblo.SerializableQuaternion");
        return {std::get<float>(o.values[0]), std::get<float>(o.values[1]), std::get<float>(o.values[2]),
                std::get<float>(o.values[3])};
    }

    // A null array gives an empty list, but a null element inside an array is an error raised by
    // resolve. Elements may refer to the same object more than once, and each reference yields its
    // own copy.
    template <class Entry, class Convert>
    std::vector<Entry> entries(const Value& value, std::string_view arrayClass, Convert convert) const {
        std::vector<Entry> result;
        if (std::holds_alternative<Null>(value))
            return result;
        const Object& array = resolve(value, arrayClass);
        const std::string elementClass(arrayClass.substr(0, arrayClass.size() - 2));
        result.reserve(array.values.size());
        for (const Value& element : array.values) {
            result.push_back(convert(resolve(element, elementClass)));
            // Compares each entry with the one before it. Equal timestamps pass, so 5, 5, 6 is
            // accepted while 5, 4 is refused.
            if (result.size() > 1 && result.back().timestamp < result[result.size() - 2].timestamp)
                throw ReplayFormatError(fmt::format("Replay unreadable: {} goes back in time", elementClass));
        }
        return result;
    }

    ReplayData replay(std::int32_t rootId) const {
        // The root id goes through the same check as any reference, so a stream without that
        // object, or with another class there, is refused.
        const Object& root = resolve(Ref{rootId}, "Marblo.ReplayData");
        ReplayData result;
        // A null map id is accepted and leaves mapId empty.
        if (!std::holds_alternative<Null>(root.values[0])) {
            // A member that is not primitive holds either a null or a reference, so once null is
            // ruled out the pointer is valid.
            const auto text = objects_.find(std::get_if<Ref>(&root.values[0])->id);
            if (text == objects_.end() || text->second.kind != Object::Kind::Text)
                throw ReplayFormatError("Replay unreadable: the map id is not a text");
            result.mapId = text->second.text;
        }
        result.mapHash = std::get<std::int32_t>(root.values[1]);
        // The indexes in both conversions follow the member order listed in knownClasses; a change
        // there must be made here as well.
        result.positionData =
            entries<PositionDataEntry>(root.values[2], "Marblo.PositionDataEntry[]", [this](const Object& o) {
                return PositionDataEntry{std::get<std::int32_t>(o.values[0]), vector3(o.values[1]),
                                         quaternion(o.values[2]), vector3(o.values[3]), vector3(o.values[4])};
            });
        result.inputData = entries<InputDataEntry>(root.values[3], "Marblo.InputDataEntry[]", [this](const Object& o) {
            return InputDataEntry{std::get<std::int32_t>(o.values[0]), vector2(o.values[1])};
        });
        return result;
    }

    // A view, so the caller's bytes must stay alive until read returns.
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::int32_t root_ = 0;
    std::set<std::int32_t> libraries_;
    // Keyed by the id of the describing instance; the pointers lead into the static list of known
    // classes.
    std::map<std::int32_t, const ClassShape*> shapes_;
    // Owns the objects of the graph. Nothing is added during conversion, so the references
    // returned by resolve stay valid.
    std::unordered_map<std::int32_t, Object> objects_;
};

} // namespace

ReplayData Read(std::string_view bytes) {
    // Repeats the limit that Deserialize applies while collecting, for callers that pass bytes
    // directly.
    if (bytes.size() > kMaxStreamBytes)
        throw ReplayFormatError(fmt::format("Replay unreadable: {} bytes is more than a replay holds", bytes.size()));
    return GraphReader(bytes).read();
}

} // namespace Marblo::ReplayCodec
