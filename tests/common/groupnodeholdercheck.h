#pragma once

#include "paramtreefixture.h"

#include "param/values/intvalueleaf.h"

#include <string>

// A holder that nobody computes, with a way to give it a value that is not
// its default, as a derived class's earlier computation would have.
template <typename Holder>
class Poked : public Holder
{
public:
    using Holder::Holder;
    void poke(const typename Holder::ValueType &value) { this->m_value = value; }
};

// A part node with one integer input that the holders under test follow.
class GroupNodeHolderTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        part = new hmi::param::Param(root(), QStringLiteral("part"));
        input = new hmi::param::IntValueLeaf(part, QStringLiteral("input"));
    }

    // The holder reads as its default (`isDefault` holds) on its first read
    // and after each change of its input, even when it held `other` just
    // before, and each read leaves it up to date.
    template <typename Holder, typename IsDefault>
    void expectDefaultAfterEveryCompute(const typename Holder::ValueType &other, IsDefault isDefault)
    {
        SCOPED_TRACE(Holder::typeName().toStdString());
        auto *holder = [&] {
            hmi::param::ParamLocker locker;
            auto *made = new Poked<Holder>(part, Holder::typeName());
            made->addInput(input);
            return made;
        }();
        EXPECT_TRUE(holder->isValid());
        for (unsigned change = 1; change <= 2; ++change) {
            hmi::param::ParamLocker locker;
            EXPECT_TRUE(isDefault(holder->value())) << "read " << change;
            EXPECT_FALSE(holder->isDirty());
            holder->poke(other);
            input->setValue(change);
            EXPECT_TRUE(holder->isDirty());
        }
        hmi::param::ParamLocker locker;
        EXPECT_TRUE(isDefault(holder->value()));
        EXPECT_FALSE(holder->isDirty());
        delete holder;
    }

    hmi::param::Param *part = nullptr;
    hmi::param::IntValueLeaf *input = nullptr;
};
