#include "vdm/postgres/engine.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "vdm/server_store.h"

namespace vanzet::vdm {
namespace {

TEST_F(ServerStore, HasNoTablesBeforeTheFirstCommit) {
  PostgresEngine engine = Engine();
  EXPECT_TRUE(Get(engine.Numbers()).empty());
  EXPECT_EQ(engine.ReadAt(1, {}).fault().kind, FaultKind::kMissing);
  EXPECT_EQ(Told(test::RemoveFrom(engine, 1)), "");
  constexpr const char* kTables = "SELECT count(*) FROM pg_namespace WHERE nspname='vanzet'";
  EXPECT_EQ(Count(kTables), 0);
  Write(1, {{"a"}});
  EXPECT_EQ(Count(kTables), 1);
}

TEST_F(ServerStore, KeepsProjectsApart) {
  PostgresEngine lathe = Engine("lathe"), mill = Engine("mill'; DROP SCHEMA vanzet CASCADE; --");
  EXPECT_EQ(Told(WriteTo(lathe, 1, VdmOf({{"lathe"}}))), "");
  EXPECT_EQ(Told(WriteTo(mill, 1, VdmOf({{"mill"}}))), "");
  EXPECT_EQ(Told(test::RemoveFrom(lathe, 1)), "");
  EXPECT_EQ(ReadBy(mill, 1), Records{{"mill"}});
}

TEST_F(ServerStore, OfANewerOrUnknownSchemaIsRefused) {
  Write(1, {{"a"}});
  Sql(text, "UPDATE vanzet.schema SET version=2");
  ExpectRefusal("belongs to a newer version: it has schema 2, this version knows 1");
  Sql(text, "UPDATE vanzet.schema SET version=0");
  ExpectRefusal("is damaged: unknown schema 0");
}

TEST_F(ServerStore, DoesNotUseTheSchemaOfAnotherProgram) {
  Sql(text, "CREATE SCHEMA vanzet");
  Sql(text, "CREATE TABLE vanzet.mine(a bigint)");
  PostgresEngine engine = Engine();
  EXPECT_THAT(Told(WriteTo(engine, 1, Vdm())), HasSubstr("its schema 'vanzet' belongs to another program"));
}

TEST_F(ServerStore, IsReadButNotWrittenByARoleThatMayOnlyRead) {
  Write(1, {{"a"}});
  const std::string role = "reader_" + std::to_string(getpid());
  Sql(text, "CREATE ROLE " + role + " LOGIN");
  Sql(text, "GRANT USAGE ON SCHEMA vanzet TO " + role);
  Sql(text, "GRANT SELECT ON ALL TABLES IN SCHEMA vanzet TO " + role);
  PostgresEngine reader(text + " user=" + role, "lathe");
  EXPECT_EQ(ReadBy(reader, 1), Records{{"a"}});
  EXPECT_EQ(Get(reader.ListChanges({})).size(), 1u);
  EXPECT_FALSE(Get(reader.Locks()->IsHeldElsewhere(Number{1})));
  const std::string refusal = "is not open to the role '" + role + "' for this";
  EXPECT_THAT(Told(WriteTo(reader, 1, VdmOf({}))), HasSubstr(refusal));
  EXPECT_THAT(Told(reader.Locks()->Acquire(Number{1})), HasSubstr(refusal));
  EXPECT_EQ(ReadBy(reader, 1), Records{{"a"}});
}

TEST_F(ServerStore, ThatIsReadOnlySaysSo) {
  Write(1, {{"a"}});
  PostgresEngine reader(text + " options='-c default_transaction_read_only=on'", "lathe");
  EXPECT_EQ(ReadBy(reader, 1), Records{{"a"}});
  EXPECT_THAT(Told(reader.Locks()->Acquire(Number{1})), HasSubstr("is read-only"));
}

TEST_F(ServerStore, NamesTheRecordThatIsDamaged) {
  Write(1, {{"good"}, {"bad"}});
  Sql(text, "UPDATE vanzet.record SET content='\\x7a00' WHERE key=2");
  PostgresEngine engine = Engine();
  const Vdm opened = std::move(*Get(engine.Open(Number{1})));
  EXPECT_EQ((*Get(opened.Read(0)))[0], "good");
  EXPECT_THAT(Told(opened.Read(1)), HasSubstr("is damaged: record 2, of VDM 1: its checksum is another one"));
  EXPECT_THAT(Told(engine.Read({Number{1}})), HasSubstr("is damaged: record 2, of VDM 1: its checksum"));
  Sql(text, "DELETE FROM vanzet.record WHERE key=2");
  EXPECT_THAT(Told(engine.Read({Number{1}})), HasSubstr("record 2, of VDM 1: it is missing"));
  Sql(text, "DELETE FROM vanzet.place WHERE position=0");
  EXPECT_THAT(Told(engine.Open(Number{1})), HasSubstr("is damaged: VDM 1 has no record 0"));
  EXPECT_THAT(Told(WriteTo(engine, 1, VdmOf({}))), HasSubstr("is damaged: VDM 1 has no record 0"));
}

TEST_F(ServerStore, ThatIsNotThereIsNamedWithoutThePassword) {
  PostgresEngine engine("postgresql://jo:secret@127.0.0.1:1/shop", "lathe");
  EXPECT_THAT(Told(engine.Numbers()), AllOf(HasSubstr("postgresql://127.0.0.1:1/shop: cannot be reached: "),
                                            Not(HasSubstr("secret")), Not(HasSubstr("\n"))));
  PostgresEngine odd("host=x passwort=secret", "lathe");
  EXPECT_EQ(Told(odd.Numbers()), "[store] engine= is not a connection text of PostgreSQL");
}

TEST_F(ServerStore, TextsOfTheServerCannotActOnATerminal) {
  const auto connection = Get(PostgresConnection::Open(text));
  const auto failed = connection->Run({{"DO $$BEGIN RAISE EXCEPTION E'\\x1b[2Jred\\n'; END$$"}});
  ASSERT_FALSE(failed);
  EXPECT_THAT(failed.fault().Message(), HasSubstr("the server reports P0001: \\x1b[2Jred\\n"));
}

TEST_F(ServerStore, WritesNoRecordTwiceThatIsTheSameInTheNextGeneration) {
  Write(1, {{"a", "b"}, {"c"}, {"c"}});
  Write(1, {{"new"}, {"c"}, {"a", "b"}, {"c"}});
  EXPECT_EQ(Count("SELECT count(*) FROM vanzet.record"), 4);
}

TEST_F(ServerStore, LeavesNoRowsBehindThatNeedNotBeKept) {
  PostgresEngine engine = Engine();
  const std::string occasion = "test";
  for (const auto& content : {std::optional(VdmOf({{"a"}, {"b"}})), std::optional(VdmOf({{"c"}}))}) {
    Changes changes;
    changes.emplace(Number{1}, content);
    EXPECT_EQ(Told(engine.Apply({changes, nullptr, occasion, {}, 0})), "");
  }
  EXPECT_EQ(Count("SELECT count(*) FROM vanzet.record"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM vanzet.place"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM vanzet.generation"), 1);
}

TEST_F(ServerStore, KeepsTheTextFilesOfDifferentFoldersApart) {
  PostgresEngine here(text, "lathe", "host:/here"), there(text, "lathe", "host:/there");
  const TextFile file{"drawing.txt", "new", {}};
  const std::string occasion = "test";
  EXPECT_EQ(Told(here.Apply({{}, &file, occasion, {}})), "");
  EXPECT_FALSE(Get(there.UnfinishedFile()));
  EXPECT_EQ(Told(there.FinishFile()), "");
  EXPECT_TRUE(Get(here.UnfinishedFile()));
}

TEST_F(ServerStore, ThatHoldsAFileOfAnotherFolderIsNamed) {
  PostgresEngine engine = Engine();
  const TextFile file{"../outside.txt", "from a foreign store", {}};
  const std::string occasion = "test";
  ASSERT_EQ(Told(engine.Apply({{}, &file, occasion, {}})), "");
  VdmStore store = Store();
  EXPECT_THAT(Told(store.FinishFormerCommit()),
              AllOf(HasSubstr("postgresql://"), HasSubstr("is damaged: it holds a file of another folder"),
                    Not(HasSubstr("store.db"))));
}

TEST_F(ServerStore, KeepsMoreRecordsThanOneStatementWrites) {
  Records records;
  for (int i = 0; i < 25'001; ++i) records.push_back({std::to_string(i)});
  Write(1, records);
  PostgresEngine engine = Engine();
  EXPECT_EQ(ReadBy(engine, 1), records);
  Vdm opened = std::move(*Get(engine.Open(Number{1})));
  opened.Insert(0, Record({"first"}));
  EXPECT_EQ(Told(WriteTo(engine, 1, opened)), "");
  records.insert(records.begin(), {"first"});
  EXPECT_EQ(ReadBy(engine, 1), records);
}

TEST_F(ServerStore, OpensAVdmOfManyRecordsInFewRoundTrips) {
  Write(1, Records(1000, {"record"}));
  ServerProxy proxy(text);
  PostgresEngine engine(proxy.Text(), "lathe");
  Get(engine.Numbers());
  proxy.TakeRoundTrips();
  EXPECT_EQ(RecordsOf(*Get(engine.Open(Number{1}))).size(), 1000u);
  EXPECT_EQ(proxy.TakeRoundTrips(), 5);
}

TEST_F(ServerStore, CommitsASmallChangeInThreeRoundTrips) {
  Write(1, {{"a"}, {"b"}});
  ServerProxy proxy(text);
  PostgresEngine engine(proxy.Text(), "lathe");
  Vdm opened = std::move(*Get(engine.Open(Number{1})));
  (*Get(opened.Edit(1)))[0] = "changed";
  proxy.TakeRoundTrips();
  EXPECT_EQ(Told(WriteTo(engine, 1, opened)), "");
  EXPECT_EQ(proxy.TakeRoundTrips(), 3);
}

/// The words of the library are those of the locale, in which this test is played too.
TEST(ServerThatDoesNotAnswer, IsKnownInAnyLanguage) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in place = {};
  place.sin_family = AF_INET;
  place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof place;
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&place), size), 0);
  ASSERT_EQ(listen(listening, 5), 0);
  ASSERT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&place), &size), 0);
  bool mayPass = true;
  const auto opened = PostgresConnection::Open(
      "host=127.0.0.1 port=" + std::to_string(ntohs(place.sin_port)) + " dbname=shop connect_timeout=2",
      &mayPass);
  close(listening);
  EXPECT_THAT(Told(opened), HasSubstr("cannot be reached: "));
  EXPECT_FALSE(mayPass) << "nobody waits for it";
}

}  // namespace
}  // namespace vanzet::vdm
