/*
 * Decodes an accelerator table entry by entry until one carries the end flag, as no count is read.
 */
#include "platform/resource/AcceleratorTable.h"

#include "platform/resource/ByteReader.h"

namespace platform::res {

std::optional<std::vector<Accelerator>> ReadAcceleratorTable(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    std::vector<Accelerator> table;
    for (;;) {
        const std::uint16_t storedFlags = reader.U16();
        // Braced initialisers run left to right, so the key is read before the command.
        Accelerator accelerator{static_cast<std::uint16_t>(storedFlags & ~kAcceleratorLast), reader.U16(),
                                reader.U16()};
        reader.U16();  // padding
        // Failed reads return zero, which lacks the end flag, so without this check cut-short data
        // would loop forever.
        if (reader.Failed())
            return std::nullopt;
        table.push_back(accelerator);
        if (storedFlags & kAcceleratorLast)
            return table;
    }
}

}  // namespace platform::res
