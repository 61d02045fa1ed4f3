#include "board/_LevelPackParser.h"

#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"
#include "platform/save/AesContainer.h"

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Where the reader is in the pack, for error lines: data[3].dataTubeInLevels[0].posTube.x.
class MemberPath {
public:
    // Keeps the pointer, so the name must outlive the path; the callers pass literals. There is no
    // bounds test: the deepest path, down to a member of a ball, takes seven of the sixteen
    // places, and unknown members are not pushed.
    void Push(const char* name, int index = -1) { segments_[size_++] = {name, index}; }
    void Pop() { --size_; }
    std::string ToString() const {
        std::string out;
        for (int i = 0; i < size_; ++i) {
            if (segments_[i].name) {
                if (!out.empty()) out += '.';
                out += segments_[i].name;
            }
            if (segments_[i].index >= 0) out += platform::Cat('[', segments_[i].index, ']');
        }
        return out;
    }

private:
    struct Segment {
        const char* name;
        int index;
    };
    std::array<Segment, 16> segments_{};
    int size_ = 0;
};

enum class Failure { None, Syntax, Missing, WrongType, TooDeep };

// The failure of a parse that did not give a document.
Failure ParseFailure(simdjson::error_code code) {
    return code == simdjson::DEPTH_ERROR ? Failure::TooDeep : Failure::Syntax;
}

// The records of a pack from its parsed JSON. Strict: every member present with its type;
// other members are passed over, and of a member written twice the last counts. The first
// failure stops the read.
class PackRecords {
public:
    bool ReadPack(element root, _ListDataLevel& pack) {
        if (!root.is_object()) return Fail(Failure::Syntax);
        static constexpr std::array<const char*, 1> kNames = {"data"};
        return ReadMembers(root, kNames, [&](std::size_t, element value) { return ReadLevels(value, pack.data); });
    }

    Failure failure() const { return failure_; }
    const std::string& member() const { return member_; }

private:
    // An object's members in their order: those named in `names` go to member(k, value), then a
    // missing one fails.
    template <std::size_t N, class Member>
    bool ReadMembers(element record, const std::array<const char*, N>& names, Member&& member) {
        std::array<bool, N> seen{};
        const simdjson::dom::object members = record.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair field : members) {
            for (std::size_t k = 0; k < N; ++k) {
                if (field.key != names[k]) continue;
                seen[k] = true;
                path_.Push(names[k]);
                const bool read = member(k, field.value);
                path_.Pop();
                if (!read) return false;
            }
        }
        for (std::size_t k = 0; k < N; ++k)
            if (!seen[k]) return Fail(Failure::Missing, names[k]);
        return true;
    }

    // A record member: the wrong type unless it is an object.
    template <std::size_t N, class Member>
    bool ReadRecord(element value, const std::array<const char*, N>& names, Member&& member) {
        if (!value.is_object()) return Fail(Failure::WrongType);
        return ReadMembers(value, names, member);
    }

    // A list member: the wrong type unless it is an array.
    template <class Item, class ReadItem>
    bool ReadList(element value, std::vector<Item>& items, ReadItem&& readItem) {
        if (!value.is_array()) return Fail(Failure::WrongType);
        const simdjson::dom::array array = value.get_array().value_unsafe();
        items.clear();
        items.reserve(array.size());
        int i = 0;
        for (const element entry : array) {
            path_.Push(nullptr, i++);
            const bool read = readItem(entry, items.emplace_back());
            path_.Pop();
            if (!read) return false;
        }
        return true;
    }

    bool ReadLevels(element value, std::vector<_DataJsonLevel>& levels) {
        return ReadList(value, levels, [&](element entry, _DataJsonLevel& level) {
            static constexpr std::array<const char*, 2> kNames = {"numMaxBallInTube", "dataTubeInLevels"};
            return ReadRecord(entry, kNames, [&](std::size_t k, element member) {
                return k == 0 ? ReadInteger(member, level.numMaxBallInTube) : ReadTubes(member, level.dataTubeInLevels);
            });
        });
    }

    bool ReadTubes(element value, std::vector<_DataTubeInLevel>& tubes) {
        return ReadList(value, tubes, [&](element entry, _DataTubeInLevel& tube) {
            static constexpr std::array<const char*, 2> kNames = {"posTube", "dataBallInLevels"};
            return ReadRecord(entry, kNames, [&](std::size_t k, element member) {
                return k == 0 ? ReadPosition(member, tube.posTube) : ReadBalls(member, tube.dataBallInLevels);
            });
        });
    }

    bool ReadPosition(element value, platform::Vec2& position) {
        static constexpr std::array<const char*, 2> kNames = {"x", "y"};
        return ReadRecord(value, kNames,
                          [&](std::size_t k, element member) { return ReadFloat(member, k == 0 ? position.x : position.y); });
    }

    bool ReadBalls(element value, std::vector<_DataBallInLevel>& balls) {
        return ReadList(value, balls, [&](element entry, _DataBallInLevel& ball) {
            static constexpr std::array<const char*, 2> kNames = {"idOfBall", "indexInListBallInLevel"};
            return ReadRecord(entry, kNames, [&](std::size_t k, element member) {
                if (k == 1) return ReadInteger(member, ball.indexInListBallInLevel);
                std::uint8_t colour = 0;
                if (!ReadInteger(member, colour)) return false;
                ball.idOfBall = static_cast<_IdOfBall>(colour);
                return true;
            });
        });
    }

    // A number of the member's integer type: written without fraction or exponent, in range.
    template <class Integer>
    bool ReadInteger(element value, Integer& out) {
        if (value.type() != element_type::INT64) return Fail(Failure::WrongType);
        const std::int64_t number = value.get_int64().value_unsafe();
        if (number < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<Integer>::max()))
            return Fail(Failure::WrongType);
        out = static_cast<Integer>(number);
        return true;
    }

    bool ReadFloat(element value, float& out) {
        double number = 0;
        if (value.get_double().get(number) != simdjson::SUCCESS || !(std::abs(number) <= std::numeric_limits<float>::max()))
            return Fail(Failure::WrongType);
        out = static_cast<float>(number);
        return true;
    }

    bool Fail(Failure failure, const char* name = nullptr) {
        if (failure_ != Failure::None) return false;
        failure_ = failure;
        if (name) path_.Push(name);
        member_ = path_.ToString();
        return false;
    }

    MemberPath path_;
    Failure failure_ = Failure::None;
    std::string member_;
};

std::string Message(Failure failure, const std::string& member = {}) {
    const std::string where = member.empty() ? std::string("the document") : "member " + member;
    switch (failure) {
        case Failure::Missing: return "missing " + where;
        case Failure::WrongType: return where + " has the wrong type";
        case Failure::TooDeep:
            return platform::Cat("unreadable: nested deeper than the limit of ", _LevelPackParser::kMaxDepth, " levels");
        case Failure::None:
        case Failure::Syntax: break;
    }
    return "not JSON text";
}

simdjson::dom::parser NewParser() {
    simdjson::dom::parser parser(_LevelPackParser::kMaxBytes);
    // The depth limit comes with the first buffers and stays as they grow. Should this small
    // allocation fail, the first parse allocates again and reports it.
    const simdjson::error_code allocated = parser.allocate(4096, _LevelPackParser::kMaxDepth);
    (void)allocated;
    return parser;
}

// One parser a thread, so that its buffers serve every pack read there.
simdjson::dom::parser& Parser() {
    thread_local simdjson::dom::parser parser = NewParser();
    return parser;
}

// The records read, checked against the rules of a pack.
std::optional<_ListDataLevel> Checked(_ListDataLevel&& pack, std::string& error) {
    error = _LevelPackJson::Problem(pack);
    if (!error.empty()) return std::nullopt;
    return std::move(pack);
}

}  // namespace

std::string _LevelPackParser::SizeError(std::size_t bytes) {
    return platform::Cat("unreadable: ", bytes, " bytes, over the limit of ", kMaxBytes, " bytes");
}

std::string _LevelPackParser::ContainerError(const char* why) {
    return platform::Cat("cannot be opened (", why, "): damaged, or written with another key");
}

std::optional<_ListDataLevel> _LevelPackParser::ReadText(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = SizeError(text.size());
        return std::nullopt;
    }
    element root;
    const simdjson::error_code parsed = Parser().parse(text.data(), text.size()).get(root);
    if (parsed != simdjson::SUCCESS) {
        error = Message(ParseFailure(parsed));
        return std::nullopt;
    }
    PackRecords reader;
    _ListDataLevel pack;
    if (!reader.ReadPack(root, pack)) {
        error = Message(reader.failure(), reader.member());
        return std::nullopt;
    }
    return Checked(std::move(pack), error);
}

// The document is a JSON object; the member named key, there once, holds the pack's JSON as a string.
std::optional<_ListDataLevel> _LevelPackParser::ReadDocument(std::string_view document, std::string_view key,
                                                             std::string& error) {
    using Error = platform::AesContainer::Error;
    auto containerError = [&](Error why) {
        error = ContainerError(platform::AesContainer::ErrorName(why));
        return std::nullopt;
    };
    if (document.size() > kMaxBytes) {
        error = SizeError(document.size());
        return std::nullopt;
    }
    element root;
    const simdjson::error_code parsed = Parser().parse(document.data(), document.size()).get(root);
    if (parsed == simdjson::DEPTH_ERROR) {
        error = Message(Failure::TooDeep);
        return std::nullopt;
    }
    if (parsed != simdjson::SUCCESS || !root.is_object()) return containerError(Error::NotOurDocument);
    std::optional<element> text;
    const simdjson::dom::object members = root.get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair field : members) {
        if (field.key != key) continue;
        if (text) return containerError(Error::NotOurDocument);  // the key twice: whose text would it be?
        text = field.value;
    }
    if (!text) return containerError(Error::MissingKey);
    if (!text->is_string()) return containerError(Error::WrongType);
    // The parser's next read reuses the buffer the string lies in.
    const std::string packText(text->get_string().value_unsafe());
    return ReadText(packText, error);
}
