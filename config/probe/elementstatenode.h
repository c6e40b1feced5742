#pragma once

#include "config/probe/probeconfig.h" // the member classes are nested in the probe

// The on/off state of each of the 4096 element positions of a probe. The
// node's flag set is the working set; one computed flag child per position,
// made at the first look at the node's children, shows its bit to the
// editors. The set follows the probe's element total: positions beyond it
// are off, new positions below it come on.
class ElementStateNode : public ProbeConfig::ProbeElementMask
{
    HMI_PARAM_TYPE(ElementStateNode, ProbeConfig::ProbeElementMask)

public:
    // The children's names: the pattern takes the 1-based position.
    static QString childName(int position);

    ElementStateNode(ProbeConfig *probe, const QString &name, hmi::param::Param *elementTotal);
    ~ElementStateNode() override;

    // Replaces the working set; true.
    bool setValue(const Words &flags);
    // The element total at the last rebuild of the set.
    unsigned int elementCount() const;

    // Invalid while no element is on, the reason appended to a wanted message.
    int preValidate(QString *message) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // The states as a text of '1' and '0', highest position first, cut to
    // the probe's elements along the array.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    // The text form; an element holding child elements is the older form of
    // one word of 32 states per child. A character other than '1' or '0'
    // throws std::invalid_argument and leaves the set as it was.
    void readXml(const QDomElement &element) override;
    void readXmlChunked(const QDomElement &element);

    // The state of one position as its child shows it.
    bool elementOn(int position) const { return flag(position); }
    // Sets one position's bit as its child does: the file is marked
    // modified and the node takes the change; true when the bit changed.
    bool setElement(int position, bool on);

protected:
    void makeDeferredChildren() override;

private:
    ProbeConfig *m_probe;
    hmi::param::Param *m_elementTotal;
    unsigned int m_count = 0;
};

// The child of one element position: its value is the node's bit, and it is
// enabled while the position lies below the probe's element total.
class ElementStateLeaf : public ProbeConfig::ProbeElementFlag
{
    HMI_PARAM_TYPE(ElementStateLeaf, ProbeConfig::ProbeElementFlag)

public:
    ElementStateLeaf(ElementStateNode *parent, int position);
    ~ElementStateLeaf() override;

    int position() const { return m_position; }

    bool setValue(const bool &on) override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // The node writes the states; the children write nothing.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    QString displayName() const override;
    QString translatedSecondText() const override;

protected:
    bool recompute() override;

private:
    int m_position;
};
